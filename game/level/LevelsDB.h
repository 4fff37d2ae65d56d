// LevelsDB.h: the progress records of every level, shared by all scenes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Describe.h"
#include "game/level/Level.h"

namespace slipway {

/// List position = zero-based level index = level number - 1. One instance lives for the whole
/// run, held by shared pointer (see LevelsDBRef).
struct LevelsDB {
    std::vector<Level> levels;
};

constexpr auto Describe(engine::Type<LevelsDB>) {
    return engine::Record<LevelsDB>("LevelsDB", engine::Field("levels", &LevelsDB::levels));
}

using LevelsDBRef = std::shared_ptr<LevelsDB>;

}  // namespace slipway
