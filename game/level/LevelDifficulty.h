// LevelDifficulty.h: how hard a level is for a person: a model player's search for a 3-star win,
// weighed with what the solver knows of the level's positions.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/level/Board.h"

namespace slipway {

class Solver;

/// The figures behind a level's difficulty, and the difficulty itself.
struct LevelDifficulty {
    int32_t bestSteps = 0;      ///< fewest steps for 3 stars
    int32_t positions = 0;      ///< resting positions reachable from the start
    double deadEndShare = 0;    ///< share of those from which 3 stars are out of reach
    double branching = 0;       ///< mean moves per position that go somewhere and do not lose
    double playerSlides = 0;    ///< slides a model player typically needs for a 3-star win
                                ///< (the geometric mean over the players)
    double playerRestarts = 0;  ///< mean times they start again on the way
    double unsolvedShare = 0;   ///< share of model players cut short before they won
    double difficulty = 0;      ///< the rating, rounded to one decimal: higher is harder
};

/// Model players to a level: enough that another set of seeds moves the rating by 0.1 or so.
constexpr int32_t kModelPlayers = 256;

/// Rates a board in file codes from its spawn (x = column, y = row). The same board and spawn
/// give the same figures on every machine. Throws engine::ArgumentError when the solver refuses
/// the board or 3 stars cannot be reached.
LevelDifficulty RateDifficulty(const Board& fileBoard, engine::GridPoint spawn);
/// The same with a solver of the level already made.
LevelDifficulty RateDifficulty(const Solver& solver);

}  // namespace slipway
