// LevelGenerator.h: proposes random levels that pass the shipping check, for a designer to choose.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/Board.h"
#include "game/level/Slide.h"

namespace slipway {

/// What to propose.
struct GeneratorSettings {
    int32_t width = 7, height = 7;  ///< cells in a row, and rows
    int32_t coins = 1, deadly = 0;
    int32_t minSteps = 4;  ///< the 3-star road must be at least this long
    int32_t maxSteps = 0;  ///< ... and at most this long, when above 0
    uint32_t seed = 1;
    int32_t attempts = 20000;  ///< boards tried, in all, before giving up
    /// The move that leaves through the exit (down: an exit in the bottom row); any side if unset.
    std::optional<Direction> exitSide = std::nullopt;
    /// Walls to keep (1 = wall, anything else free); random mirrored bars if unset. Must be
    /// `height` rows of `width` cells.
    std::optional<Board> walls = std::nullopt;
};

/// One proposal: a board in file codes, its spawn and its 3-star road.
struct GeneratedLevel {
    Board board;
    engine::GridPoint spawn;       ///< x = column, y = row
    int32_t steps = 0;             ///< fewest steps for 3 stars: the level's maxSteps
    std::vector<Direction> moves;  ///< one 3-star move list
};

/// Tries random boards until one passes: it ships (see LevelCheck.h), its 3-star road is long
/// enough, coins and deadly cells lie where slides pass, every deadly cell ends some move the ball
/// can make, and the best road does not leave over a deadly cell.
class LevelGenerator {
public:
    /// Throws engine::ArgumentError for settings no board can meet.
    explicit LevelGenerator(GeneratorSettings settings);

    /// The next new proposal, or nothing when the attempts are used up.
    std::optional<GeneratedLevel> Next();
    /// Boards tried so far.
    int32_t Tried() const { return tried_; }

private:
    Board Walls();
    bool PlaceExit(Board& board);
    std::optional<Cell> RandomFree(const Board& board);

    GeneratorSettings settings_;
    std::mt19937 random_;
    int32_t tried_ = 0;
    std::set<Board> seen_;
};

}  // namespace slipway
