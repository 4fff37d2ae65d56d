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
    /// Walls to keep (1 = wall, anything else free); a random mirrored picture (WallPicture.h)
    /// if unset. Must be `height` rows of `width` cells.
    std::optional<Board> walls = std::nullopt;
    /// The difficulty wanted (LevelDifficulty.h): a proposal is kept within half a point of it.
    std::optional<double> difficulty = std::nullopt;
    /// Moves of a climb on each board that ships: one coin, deadly cell, the spawn or the exit
    /// moved at a time, kept when the board comes nearer the wanted difficulty and step range
    /// (higher difficulty when none is wanted). With 0 boards are only drawn and tried.
    int32_t polish = 0;
};

/// One proposal: a board in file codes, its spawn and its 3-star road.
struct GeneratedLevel {
    Board board;
    engine::GridPoint spawn;       ///< x = column, y = row
    int32_t steps = 0;             ///< fewest steps for 3 stars: the level's maxSteps
    std::vector<Direction> moves;  ///< one 3-star move list
    double difficulty = 0;         ///< RateDifficulty of the board and spawn
};

/// No two coins side by side, nor two deadly cells: a row of coins is taken in one slide, as one
/// coin would be, and a row of deadly cells reads as a wall that kills. Proposals keep to it.
bool SpreadOut(const Board& board);

/// Tries random boards until one passes: it ships (see LevelCheck.h), its 3-star road is long
/// enough, coins and deadly cells lie where slides pass (no two coins and no two deadly cells side
/// by side), every deadly cell ends some move the ball
/// can make, the best road does not leave over a deadly cell, and its difficulty is the one
/// wanted. With `polish`, deadly cells are placed one at a time where the board still ships, and
/// each board is then climbed towards what is wanted.
class LevelGenerator {
public:
    /// Throws engine::ArgumentError for settings no board can meet.
    explicit LevelGenerator(GeneratorSettings settings);

    /// The next new proposal, or nothing when the attempts are used up.
    std::optional<GeneratedLevel> Next();
    /// Boards tried so far.
    int32_t Tried() const { return tried_; }

private:
    /// A board with its spawn, as the generator works on it.
    struct Draft {
        Board board;
        engine::GridPoint spawn;
    };
    Board Walls();
    /// The walls with an exit and a spawn from which the bare board (no coins) can be won.
    std::optional<Draft> OpenBoard();
    bool PlaceExit(Board& board);
    std::optional<Cell> RandomFree(const Board& board);
    /// Puts `count` coins, or then `count` deadly cells, one by one on cells taken from `free`,
    /// each where the board still ships; false when one finds no such place.
    bool Place(Draft& draft, std::vector<Cell>& free, int32_t code, int32_t count);
    /// Climbs `polish` moves from a board that ships; returns the best met.
    GeneratedLevel Polish(Draft draft, GeneratedLevel best);
    /// Moves one coin, deadly cell, the spawn or the exit; false when the move found no place.
    bool Nudge(Draft& draft);
    /// Steps short of the wanted range, or beyond it.
    int32_t StepShortfall(int32_t steps) const;
    /// What the climb lowers: the step shortfall first, then the distance from the wanted
    /// difficulty (or the difficulty below zero when none is wanted).
    double Cost(const GeneratedLevel& level) const;
    /// Within the step range and near enough the wanted difficulty.
    bool Wanted(const GeneratedLevel& level) const;

    GeneratorSettings settings_;
    std::mt19937 random_;
    int32_t tried_ = 0;
    std::set<Board> seen_;
};

}  // namespace slipway
