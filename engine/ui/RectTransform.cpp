// RectTransform.cpp: anchored rectangles and their mapping onto the screen.
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

/// Where a rectangle sits on the screen: screen = origin + local * scale. Worked out in `T`:
/// float, or double inside a pixel-snapped rectangle.
template <class T>
struct Frame {
    T originX = 0, originY = 0;
    T scaleX = 1, scaleY = 1;
    T x = 0, y = 0, w = 0, h = 0;  // the rectangle, local
};

template <class T>
T Lerp(T a, T b, T t) {
    return a + (b - a) * t;
}

template <class T>
Frame<T> ScreenSized(Vec2 screenCentre, float scale) {
    const T w = static_cast<T>(static_cast<float>(Screen::width()) / scale);
    const T h = static_cast<T>(static_cast<float>(Screen::height()) / scale);
    return {screenCentre.x, screenCentre.y, scale, scale, -w / 2, -h / 2, w, h};
}

/// The nearest ancestor's rectangle; objects without one in between are passed through.
const RectTransform* ParentOf(const RectTransform& rt) {
    for (SceneObject* o = rt.sceneObject().parent().Get(); o; o = o->parent().Get())
        if (auto parent = o->GetComponent<RectTransform>()) return parent.Get();
    return nullptr;
}

/// One rectangle's frame worked out both ways in one walk up its parents: in float, as it always
/// was, and in double (rounded at each pixel-snapped rectangle); `snapped` says which applies:
/// the double one inside a snapped rectangle.
struct Frames {
    Frame<float> single;
    Frame<double> precise;
    bool snapped = false;
};

template <class T>
Frame<T> Place(const RectTransform& rt, const Frame<T>& p) {
    const T spanX = p.w * (T(rt.anchorMax.x) - rt.anchorMin.x),
            spanY = p.h * (T(rt.anchorMax.y) - rt.anchorMin.y);
    const T w = spanX + rt.sizeDelta.x, h = spanY + rt.sizeDelta.y;
    const T anchorX = p.x + p.w * Lerp<T>(rt.anchorMin.x, rt.anchorMax.x, rt.pivot.x);
    const T anchorY = p.y + p.h * Lerp<T>(rt.anchorMin.y, rt.anchorMax.y, rt.pivot.y);
    const Vec2 position = rt.anchoredPosition();
    const Vec3 localScale = rt.sceneObject().transform().localScale();
    Frame<T> f;
    f.originX = p.originX + (anchorX + position.x) * p.scaleX;
    f.originY = p.originY + (anchorY + position.y) * p.scaleY;
    if (rt.pixelSnap) {
        f.originX = std::round(f.originX);
        f.originY = std::round(f.originY);
    }
    f.scaleX = p.scaleX * localScale.x;
    f.scaleY = p.scaleY * localScale.y;
    f.x = -rt.pivot.x * w;
    f.y = -rt.pivot.y * h;
    f.w = w;
    f.h = h;
    return f;
}

Vec2 ScreenCentre() { return {Screen::width() * 0.5f, Screen::height() * 0.5f}; }

/// While a `RectTransform::SameLayout` lives, the frames worked out so far, so that a frame's
/// drawing walks each parent once rather than once for each of its widgets. It holds no state of
/// a run, only of the drawing under way on this thread.
thread_local std::unordered_map<const RectTransform*, Frames>* layoutFrames = nullptr;

Frames WorkOutFrames(const RectTransform& rt);

Frames FramesOf(const RectTransform& rt) {
    if (!layoutFrames) return WorkOutFrames(rt);
    if (auto found = layoutFrames->find(&rt); found != layoutFrames->end()) return found->second;
    const Frames f = WorkOutFrames(rt);
    layoutFrames->emplace(&rt, f);
    return f;
}

Frames WorkOutFrames(const RectTransform& rt) {
    const SceneObject& object = rt.sceneObject();
    if (object.GetComponent<Canvas>()) {
        const Vec2 screenCentre = ScreenCentre();
        auto scaler = object.GetComponent<CanvasScaler>();
        const float s = scaler ? scaler->ScaleFactor() : 1.0f;
        return {ScreenSized<float>(screenCentre, s), ScreenSized<double>(screenCentre, s), false};
    }
    const RectTransform* parent = ParentOf(rt);
    const Frames p = parent ? FramesOf(*parent)
                            : Frames{ScreenSized<float>(ScreenCentre(), 1),
                                     ScreenSized<double>(ScreenCentre(), 1), false};
    const bool snapped = p.snapped || rt.pixelSnap;
    return {Place(rt, p.single), Place(rt, p.precise), snapped};
}

/// To 1/256 of a point: exact in a float anywhere on a screen, and so is adding whole points.
float Quantised(double v) { return static_cast<float>(std::round(v * 256) / 256); }

/// A screen point in the frame's local points, worked out in `T` (0 along an axis scaled to 0).
template <class T>
Vec2 LocalPoint(Vec2 screen, const Frame<T>& f) {
    auto safeDiv = [](T a, T b) { return static_cast<float>(b == 0 ? T(0) : a / b); };
    return {safeDiv(screen.x - f.originX, f.scaleX), safeDiv(screen.y - f.originY, f.scaleY)};
}

template <class T>
Rect LocalRect(const Frame<T>& f) {
    return {static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.w),
            static_cast<float>(f.h)};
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

Rect RectTransform::rect() const {
    const Frames f = FramesOf(*this);
    return f.snapped ? LocalRect(f.precise) : LocalRect(f.single);
}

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

Vec2 RectTransform::ScreenCentre() const { return ScreenRect().centre(); }

Rect RectTransform::ScreenRect() const {
    const Frames both = FramesOf(*this);
    if (both.snapped) {
        const Frame<double>& f = both.precise;
        return {Quantised(f.originX + f.x * f.scaleX), Quantised(f.originY + f.y * f.scaleY),
                Quantised(f.w * f.scaleX), Quantised(f.h * f.scaleY)};
    }
    const Frame<float>& f = both.single;
    return {f.originX + f.x * f.scaleX, f.originY + f.y * f.scaleY, f.w * f.scaleX, f.h * f.scaleY};
}

float RectTransform::ScreenScale() const {
    const Frames f = FramesOf(*this);
    return f.snapped ? static_cast<float>(f.precise.scaleX) : f.single.scaleX;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    const Frames both = FramesOf(*this);
    return both.snapped ? LocalPoint(screen, both.precise) : LocalPoint(screen, both.single);
}

RectTransform::SameLayout::SameLayout() {
    if (layoutFrames) return;  // an outer one holds already
    layoutFrames = new std::unordered_map<const RectTransform*, Frames>();
    owner_ = true;
}

RectTransform::SameLayout::~SameLayout() {
    if (!owner_) return;
    delete layoutFrames;
    layoutFrames = nullptr;
}

Ref<RectTransform> RectTransform::Of(const SceneObject& object) {
    return object.GetComponent<RectTransform>();
}

}  // namespace engine
