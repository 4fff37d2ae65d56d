// BoardState.h: the state of a board in play as one value, and the move that makes the next one.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "game/level/Board.h"
#include "game/level/Slide.h"

namespace slipway {

/// The rating of a win with this many coins left on the board: 3 with none, 2 with one, else 1.
constexpr int32_t StarsForCoinsLeft(int32_t coinsLeft) {
    return 3 - (coinsLeft < 2 ? coinsLeft : 2);
}

/// How a level stands.
enum class Outcome { Playing, Won, Lost };

/// Everything the rules know of a board in play. A move turns one value into the next
/// (`Moved`); the board's scene objects, its HUD, the scripted runner and the analytics are all
/// drawn from it, and undo is a stack of them.
struct BoardState {
    /// The board in built codes (exits by side, coins 101...). Shared between values: it never
    /// changes in play.
    std::shared_ptr<const Board> cells;
    /// Where the ball rests; once the level is decided, the cell that decided it (the exit it
    /// left by, or the deadly cell or closed exit that took it).
    Cell ball;
    uint32_t coinsTaken = 0;  ///< bit k - 1 set once coin 100 + k is taken
    int32_t coinCount = 0;    ///< coins on the board when it was built
    bool exitOpen = true;     ///< open once a coin is taken; a board without coins starts open
    int32_t steps = 0;        ///< moves asked for, a move into an adjacent wall included
    bool paused = false;      ///< stopped by the player's Pause: no move is taken
    Outcome outcome = Outcome::Playing;

    int32_t CoinsLeft() const { return coinCount - std::popcount(coinsTaken); }
    /// The rating a win earns with the coins left now.
    int32_t Stars() const { return StarsForCoinsLeft(CoinsLeft()); }
    /// The same place and coins: what an undo can tell apart (the steps and pause aside).
    bool SamePosition(const BoardState& other) const {
        return ball == other.ball && coinsTaken == other.coinsTaken && exitOpen == other.exitOpen &&
               outcome == other.outcome;
    }
};

/// A new board in play: the ball on `spawn` (as a cell: row, column), nothing taken, no step.
BoardState StartState(std::shared_ptr<const Board> built, Cell spawn, int32_t coinCount,
                      bool exitOpen);

/// The state after one move in direction `d`: one more step, and the slide's end with the rule
/// of Slide and the visit rule: coins on the way are taken (the first opens the exit), a deadly
/// cell or a closed exit loses the ball there, leaving through the open exit wins (the winning
/// slide takes nothing on its way out: the stars are given as the move is made). A move on a
/// paused or decided board changes nothing. Throws engine::IndexOutOfRangeError as Slide does.
BoardState Moved(const BoardState& state, Direction d);

}  // namespace slipway
