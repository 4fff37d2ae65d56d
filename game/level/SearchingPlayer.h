// SearchingPlayer.h: a model of a person looking for a 3-star win, who slides the ball about the
// board with no plan: to measure how much searching a level asks for.
#pragma once

#include <cstdint>
#include <vector>

#include "game/level/PositionGraph.h"

namespace slipway {

/// How one model player fared.
struct PlayerRun {
    int32_t slides = 0;    ///< moves made, the winning one included
    int32_t restarts = 0;  ///< times the player started the level again
    bool won = false;      ///< found the 3-star win within the slides allowed
};

/// The player sees the board, so they
/// - never slide into a wall they stand against, into a deadly cell or into the closed exit;
/// - never leave while coins are left (they want 3 stars), and leave at once when a move leaves
///   with every coin taken;
/// - otherwise choose a move at random, favouring moves they have not yet tried from this cell
///   (weight 12, then 4, 2 and 1 after one, two and three or more tries: they remember what they
///   tried, whatever the coins taken and across restarts, and count the slide back the way they
///   came as tried kWayBack times, as they know where it leads), moves to a cell not stood on
///   since the start (kNewCellPull times the weight) and moves that take a coin (twice);
/// - start again when no move is left to them, or when they stand where 3 stars are out of reach
///   and have tried every move from here at least once (they have seen it leads nowhere new).
/// A model of this kind, a person's walk through the puzzle's positions, is how Jarusek and
/// Pelanek rated Sokoban puzzles; docs/levels.md gives the reasons for each rule.
class SearchingPlayer {
public:
    /// The most slides one player makes before the walk is cut short.
    static constexpr int32_t kMaxSlides = 20000;
    /// The tries the slide back the way the ball came counts as.
    static constexpr uint16_t kWayBack = 3;
    /// How much more a move to a cell not stood on since the start pulls.
    static constexpr int32_t kNewCellPull = 3;

    /// Throws engine::ArgumentError when the level cannot be won with 3 stars.
    explicit SearchingPlayer(const PositionGraph& graph);

    /// One player's walk, the same for the same seed on every machine.
    PlayerRun Walk(uint64_t seed) const;

private:
    /// The weight of a move tried `tries` times, before the coin's pull.
    static int32_t NoveltyWeight(uint16_t tries);

    const PositionGraph& graph_;
    std::vector<char> threeStarsLeft_;
};

}  // namespace slipway
