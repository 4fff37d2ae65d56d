// ScrollRect.cpp: dragging the content, holding it inside its limits, and gliding on.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect Union(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// How far (in screen points) the content must move along one axis to leave no gap.
float Correction(float contentMin, float contentSize, float viewMin, float viewSize) {
    if (contentSize <= viewSize)
        return viewMin - contentMin;  // too small to scroll: hold at the start
    if (contentMin > viewMin) return viewMin - contentMin;
    const float contentMax = contentMin + contentSize, viewMax = viewMin + viewSize;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

/// Screen points per reference pixel of the content's parent: what a move on the screen is
/// divided by to move the content's anchored position as far.
float ParentScale(const RectTransform& content) {
    return content.ScreenScale() / std::max(1e-6f, content.transform().localScale().x);
}

}  // namespace

void ScrollRect::ScrollBy(Vec2 delta) {
    if (!content) return;
    auto view = GetComponent<RectTransform>();
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    content->SetAnchoredPosition(content->anchoredPosition() + delta);
    if (!view) return;

    // Extent of the content on screen: its own rectangle and its active children's, measured
    // where the content is rather than where it is drawn, to whole points, so that it is held
    // exactly at its ends.
    struct Unsnapped {
        RectTransform& rect;
        bool snap = rect.pixelSnap;
        explicit Unsnapped(RectTransform& r) : rect(r) { rect.pixelSnap = false; }
        ~Unsnapped() { rect.pixelSnap = snap; }
    } unsnapped(*content);
    const Rect box = content->ScreenRect();
    Rect extent = box;
    // A child anchored at one point (as a grid places its cells) is measured in the content's
    // own rectangle, then put on the screen with it: a long list costs a few sums a card rather
    // than a walk up its parents.
    const Rect own = content->rect();
    const float scale = content->ScreenScale();
    float x0 = own.x, y0 = own.y, x1 = own.x + own.w, y1 = own.y + own.h;
    for (auto& child : content->sceneObject().children()) {
        if (!child->activeSelf()) continue;
        auto rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        if (rt->anchorMin.x != rt->anchorMax.x || rt->anchorMin.y != rt->anchorMax.y) {
            extent = Union(extent, rt->ScreenRect());
            continue;
        }
        const Vec3 s = child->transform().localScale();
        const Vec2 at = rt->anchoredPosition();
        const float w = rt->sizeDelta.x * s.x, h = rt->sizeDelta.y * s.y;
        const float x = own.x + own.w * rt->anchorMin.x + at.x - rt->pivot.x * w;
        const float y = own.y + own.h * rt->anchorMin.y + at.y - rt->pivot.y * h;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + w);
        y1 = std::max(y1, y + h);
    }
    extent = Union(extent, {box.x + (x0 - own.x) * scale, box.y + (y0 - own.y) * scale,
                            (x1 - x0) * scale, (y1 - y0) * scale});
    const Rect v = view->ScreenRect();
    const float parentScale = ParentScale(*content);
    Vec2 fix{horizontal ? Correction(extent.x, extent.w, v.x, v.w) : 0,
             vertical ? Correction(extent.y, extent.h, v.y, v.h) : 0};
    if (fix.x != 0 || fix.y != 0) {
        content->SetAnchoredPosition(content->anchoredPosition() + fix * (1 / parentScale));
        if (fix.x != 0) velocity_.x = 0;
        if (fix.y != 0) velocity_.y = 0;
    }
}

namespace {
/// How far a span [lo, lo + size) must move to lie in [viewLo + margin, viewLo + viewSize -
/// margin], or to start there when it is too long.
float IntoView(float lo, float size, float viewLo, float viewSize, float margin) {
    margin = std::min(margin, std::max(0.0f, (viewSize - size) / 2));
    if (lo < viewLo + margin || size > viewSize - 2 * margin) return viewLo + margin - lo;
    const float over = lo + size - (viewLo + viewSize - margin);
    return over > 0 ? -over : 0;
}
}  // namespace

void ScrollRect::Reveal(const RectTransform& target, float margin) {
    auto view = GetComponent<RectTransform>();
    if (!content || !view) return;
    const Rect t = target.ScreenRect(), v = view->ScreenRect();
    const float parentScale = ParentScale(*content);
    const float points = margin * view->ScreenScale();
    const Vec2 move{horizontal ? IntoView(t.x, t.w, v.x, v.w, points) : 0,
                    vertical ? IntoView(t.y, t.h, v.y, v.h, points) : 0};
    velocity_ = {0, 0};
    if (move.x != 0 || move.y != 0) ScrollBy(move * (1 / parentScale));
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {0, 0};
    frameDrag_ = {0, 0};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!content) return;
    const float parentScale = ParentScale(*content);
    const Vec2 delta = event.delta * (1 / parentScale);
    frameDrag_ = frameDrag_ + delta;
    ScrollBy(delta);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnFrame() {
    const float dt = engine().deltaTime();
    if (dragging_) {
        // The speed follows the drag, smoothed so one jerky frame does not fling the list.
        if (dt > 0) velocity_ = velocity_ + (frameDrag_ * (1 / dt) - velocity_) * 0.5f;
        frameDrag_ = {0, 0};
        return;
    }
    if (!inertia || dt <= 0) {
        velocity_ = {0, 0};
        return;
    }
    const float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
    if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) velocity_ = {0, 0};
    if (velocity_.x != 0 || velocity_.y != 0) ScrollBy(velocity_ * dt);
}

}  // namespace engine
