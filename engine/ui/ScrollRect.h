// ScrollRect.h: a viewport whose content moves when dragged, horizontally unless asked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class RectTransform;

/// Dragging moves `content` with the pointer. The content is held so that it never leaves a
/// gap inside the viewport (this object's rectangle); its extent is its own rectangle joined
/// with its active children's. With `inertia`, it glides on after release and slows down.
class ScrollRect : public Component, public PointerTarget {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< fraction of the speed left after one second

    Vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void OnFrame() override;

    /// Moves the content by `delta` reference pixels, held inside its limits.
    void ScrollBy(Vec2 delta);
    /// Scrolls as little as it takes for `target`, inside the content, to lie inside the
    /// viewport, `margin` reference pixels clear of its edges where there is room (the
    /// keyboard's focus moving onto a card out of sight). A glide stops.
    void Reveal(const RectTransform& target, float margin = 0);

private:
    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 frameDrag_;
};

}  // namespace engine
