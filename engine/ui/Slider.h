// Slider.h: a horizontal value picker dragged along its rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

using SliderEvent = UiEvent<float>;

/// Left to right from `minValue` to `maxValue`. Pressing or dragging over it sets the value
/// from the pointer's place. The fill's right anchor and the handle's anchors follow the value.
class Slider : public Component, public PointerTarget {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    SliderEvent onValueChanged{"Slider.onValueChanged"};
    Ref<RectTransform> fillRect;    ///< stretched from the left to the value
    Ref<RectTransform> handleRect;  ///< placed at the value

    float value() const { return value_; }
    /// Clamped (and rounded for whole numbers); listeners hear of a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0..1 between min and max.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void OnStart() override;
    void OnFrame() override;

private:
    float Constrain(float value) const;
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace engine
