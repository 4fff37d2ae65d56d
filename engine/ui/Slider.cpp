// Slider.cpp: the value, its constraints, pointer dragging and the fill and handle.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
    // std::clamp needs its bounds in order, so a slider with minValue above maxValue works too.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compared after constraining: with wholeNumbers, a drag from 2 to 2.3 rounds back to 2 and
    // raises no event.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    // Before the slider is on an object the value is only stored; OnStart shows it.
    if (HasSceneObject()) UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!interactable) return;
    auto rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->rect();
    if (r.w <= 0) return;
    // Local x counts from the pivot: 200 wide with pivot 0.5, r.x is -100, so local 50 gives 0.75.
    SetNormalizedValue((rt->ScreenToLocal(screen).x - r.x) / r.w);
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event.position); }
void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event.position); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0;
        fillRect->anchorMax.x = t;
    }
    // Equal anchors span nothing, so the handle's width stays its sizeDelta.x.
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

// Applies the range as set by now, without telling listeners.
void Slider::OnStart() { SetValueWithoutNotify(value_); }
void Slider::OnFrame() { UpdateVisuals(); }

}  // namespace engine
