// Level.h: one level's progress record.
#pragma once

#include <cstdint>

#include "engine/core/Describe.h"

namespace slipway {

/// The best rating a level gives.
inline constexpr int32_t kMostStars = 3;

/// Stored in this member order (the description below); see LevelsDBController for the text form.
struct Level {
    int32_t index = 0;        ///< the level's number in the menu, from 1
    bool isComplete = false;  ///< won at least once
    bool isLocked = false;    ///< its menu button is locked
    int32_t stars = 0;        ///< best rating reached, 0 to 3

    bool operator==(const Level&) const = default;
};

constexpr auto Describe(engine::Type<Level>) {
    return engine::Record<Level>("Level", engine::Field("index", &Level::index),
                                 engine::Field("isComplete", &Level::isComplete),
                                 engine::Field("isLocked", &Level::isLocked),
                                 engine::Field("stars", &Level::stars));
}

}  // namespace slipway
