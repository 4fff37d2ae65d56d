// RectTransform.cpp: anchored rectangles and their mapping onto the screen.
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

/// Where a rectangle sits on the screen: screen = origin + local * scale.
struct Frame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect rect;
};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Rect ScreenSizedRect(float scale) {
    const float w = static_cast<float>(Screen::width()) / scale;
    const float h = static_cast<float>(Screen::height()) / scale;
    return {-w / 2, -h / 2, w, h};
}

/// The nearest ancestor's rectangle; objects without one in between are passed through.
const RectTransform* ParentOf(const RectTransform& rt) {
    for (SceneObject* o = rt.sceneObject().parent().Get(); o; o = o->parent().Get())
        if (auto parent = o->GetComponent<RectTransform>()) return parent.Get();
    return nullptr;
}

Frame FrameOf(const RectTransform& rt) {
    const SceneObject& object = rt.sceneObject();
    const Vec2 screenCentre{Screen::width() * 0.5f, Screen::height() * 0.5f};
    if (object.GetComponent<Canvas>()) {
        auto scaler = object.GetComponent<CanvasScaler>();
        const float s = scaler ? scaler->ScaleFactor() : 1.0f;
        return {screenCentre, {s, s}, ScreenSizedRect(s)};
    }
    const RectTransform* parent = ParentOf(rt);
    const Frame p = parent ? FrameOf(*parent) : Frame{screenCentre, {1, 1}, ScreenSizedRect(1)};
    const Vec2 span{p.rect.w * (rt.anchorMax.x - rt.anchorMin.x),
                    p.rect.h * (rt.anchorMax.y - rt.anchorMin.y)};
    const float w = span.x + rt.sizeDelta.x, h = span.y + rt.sizeDelta.y;
    const Vec2 anchorPoint{p.rect.x + p.rect.w * Lerp(rt.anchorMin.x, rt.anchorMax.x, rt.pivot.x),
                           p.rect.y + p.rect.h * Lerp(rt.anchorMin.y, rt.anchorMax.y, rt.pivot.y)};
    const Vec2 pivotInParent = anchorPoint + rt.anchoredPosition();
    const Vec3 localScale = object.transform().localScale();
    Frame f;
    f.origin = {p.origin.x + pivotInParent.x * p.scale.x, p.origin.y + pivotInParent.y * p.scale.y};
    f.scale = {p.scale.x * localScale.x, p.scale.y * localScale.y};
    f.rect = {-rt.pivot.x * w, -rt.pivot.y * h, w, h};
    return f;
}

}  // namespace

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec3 p = transform().localPosition();
    transform().SetLocalPosition({position.x, position.y, p.z});
}

Rect RectTransform::rect() const { return FrameOf(*this).rect; }

Vec2 RectTransform::size() const {
    const Rect r = rect();
    return {r.w, r.h};
}

void RectTransform::SetSize(Vec2 wanted) {
    const Vec2 now = size();
    sizeDelta = sizeDelta + (wanted - now);
}

void RectTransform::SetCentered(Vec2 wantedSize, Vec2 position) {
    anchorMin = anchorMax = pivot = {0.5f, 0.5f};
    sizeDelta = wantedSize;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::ScreenCentre() const {
    const Rect r = ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

Rect RectTransform::ScreenRect() const {
    const Frame f = FrameOf(*this);
    return {f.origin.x + f.rect.x * f.scale.x, f.origin.y + f.rect.y * f.scale.y,
            f.rect.w * f.scale.x, f.rect.h * f.scale.y};
}

float RectTransform::ScreenScale() const { return FrameOf(*this).scale.x; }

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    const Frame f = FrameOf(*this);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(screen.x - f.origin.x, f.scale.x), safeDiv(screen.y - f.origin.y, f.scale.y)};
}

Ref<RectTransform> RectTransform::Of(const SceneObject& object) {
    return object.GetComponent<RectTransform>();
}

}  // namespace engine
