// Level.h: one level's progress record.
#pragma once

#include <cstdint>

namespace slipway {

/// Stored in this member order; see LevelsDBController for the text form.
struct Level {
    int32_t index = 0;        ///< the level's number in the menu, from 1
    bool isComplete = false;  ///< won at least once
    bool isLocked = false;    ///< its menu button is locked
    int32_t stars = 0;        ///< best rating reached, 0 to 3

    bool operator==(const Level&) const = default;
};

}  // namespace slipway
