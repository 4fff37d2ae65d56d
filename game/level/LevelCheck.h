// LevelCheck.h: what a level must be to ship: readable shape, one exit on the border, a fair spawn,
// a 3-star road, and a step target equal to that road's length.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/Board.h"
#include "game/level/Slide.h"

namespace slipway {

class Solver;

/// The figures and the faults of one level.
struct LevelReport {
    int32_t rows = 0, columns = 0;  ///< rows, and cells in a row
    int32_t coins = 0, deadly = 0;
    std::array<std::optional<int32_t>, 3> minSteps;  ///< [s - 1]: fewest steps for at least s stars
    std::vector<Direction> bestMoves;                ///< one 3-star move list, when there is one
    std::vector<std::string> problems;               ///< why the level cannot ship; empty if it can

    bool Passed() const { return problems.empty(); }
};

/// Checks a board in file codes with its spawn point (x = column, y = row) and step target.
LevelReport CheckLevel(const Board& fileBoard, engine::GridPoint spawn, int32_t maxSteps);
/// Works out the fewest steps for at least 1, 2 and 3 stars with a solver of the board.
using StepSearch = std::function<std::array<std::optional<int32_t>, 3>(const Solver&)>;
/// The same for a level whose step target is still to be set (it will be the 3-star minimum).
/// Once the board is sound enough to be solved, `solve` finds the fewest steps (a caller that
/// searches every position anyway finds them on the way); no 3-star move list is kept.
LevelReport CheckLevel(const Board& fileBoard, engine::GridPoint spawn, const StepSearch& solve);

}  // namespace slipway
