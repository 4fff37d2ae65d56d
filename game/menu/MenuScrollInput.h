// MenuScrollInput.h: the level list also scrolls by the arrow keys and the mouse wheel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace slipway {

/// A key press moves the list by one column, a wheel notch by half of one; the list glides
/// there over a few frames and stops at its ends, as a drag does.
class MenuScrollInput : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scroll;
    float column = 490;  ///< reference pixels from one column of buttons to the next

    void OnFrame() override;
    /// Distance still to glide (positive moves the content right, towards level 1).
    float pending() const { return pending_; }

private:
    float pending_ = 0;
};

}  // namespace slipway
