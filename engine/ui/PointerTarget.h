// PointerTarget.h: what a widget implements to receive presses, clicks and drags.
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// One pointer's state as the event system hands it to a widget, in screen points.
struct PointerEvent {
    Vec2 position;       ///< where the pointer is now
    Vec2 pressPosition;  ///< where it went down
    Vec2 delta;          ///< movement since the last event
};

/// Widgets pick the calls they care about. A press goes to the nearest target (from the hit
/// graphic up through its parents) that `HandlesPress`; a drag to the nearest that
/// `HandlesDrag`. Once a drag starts, the press no longer counts as a click.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the same target it was pressed on, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
