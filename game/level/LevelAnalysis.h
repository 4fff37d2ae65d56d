// LevelAnalysis.h: what a level author needs to know of a board while drawing it: can it be won,
// in how few steps for each rating, and where it goes wrong.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/Board.h"
#include "game/level/LevelCheck.h"

namespace slipway {

/// One move of a road, as the board shows it.
struct RoadMove {
    Direction direction = Direction::Down;
    std::vector<engine::GridPoint> passed;  ///< the cells the ball enters, in order
    engine::GridPoint rest;                 ///< where it stops; the exit on the winning move
};

struct LevelAnalysis {
    /// The shipping check, with the step target taken to be the 3-star minimum.
    LevelReport report;
    /// Coins that no road takes (x = column, y = row).
    std::vector<engine::GridPoint> unreachableCoins;
    /// A cell the ball can come to rest on from which no move list wins any more.
    std::optional<engine::GridPoint> deadEnd;
    /// One shortest road to 3 stars, move by move; empty when there is none.
    std::vector<RoadMove> road;

    bool CanWin() const { return report.minSteps[0].has_value(); }
    /// The step target a save writes: the 3-star minimum.
    std::optional<int32_t> stepTarget() const { return report.minSteps[2]; }
};

/// Checks and solves a board in file codes from a spawn point (x = column, y = row).
LevelAnalysis AnalyseLevel(const Board& fileBoard, engine::GridPoint spawn);

}  // namespace slipway
