// MenuScrollInput.h: the level list also scrolls by the arrow keys and the mouse wheel.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "game/level/Level.h"

namespace slipway {

/// A key press moves the list by one column, a wheel notch by half of one; the list glides
/// there over a few frames and stops at its ends, as a drag does. As it starts it opens the list
/// at the player's next level (the first card that is open and not yet won), so the menu's first
/// frame shows it there.
class MenuScrollInput : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scroll;
    float column = 490;  ///< reference pixels from one column of buttons to the next
    int rows = 2;        ///< cards per column

    void OnStart() override;
    void OnFrame() override;
    /// The column of the first open level not yet won (0 when there is none), from the records.
    static int NextLevelColumn(const std::vector<Level>& levels, int shown, int rows);
    /// Distance still to glide (positive moves the content right, towards level 1).
    float pending() const { return pending_; }

private:
    /// Scrolls to the next level's column, once the cards are there.
    void Open();
    float pending_ = 0;
    bool opened_ = false;
};

}  // namespace slipway
