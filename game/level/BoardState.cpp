// BoardState.cpp: the move rule applied to the whole state of a board.
#include "game/level/BoardState.h"

#include <utility>

#include "game/level/SlideTable.h"

namespace slipway {

// Makes a board's first state and derives each later one as a new value, leaving the given state
// untouched so it can be kept for undo. The cells are shared, not copied.
BoardState StartState(std::shared_ptr<const Board> built, Cell spawn, int32_t coinCount,
                      bool exitOpen) {
    BoardState state;
    state.cells = std::move(built);
    state.ball = spawn;
    state.coinCount = coinCount;
    state.exitOpen = exitOpen;
    return state;
}

BoardState Moved(const BoardState& state, Direction d) {
    if (state.paused || state.outcome != Outcome::Playing) return state;
    const SlideStep step = FollowSlide(*state.cells, state.ball, d, state.exitOpen);
    BoardState next = state;
    ++next.steps;
    next.ball = step.end;
    // Joining bits counts a coin once: 0b001 with 0b100 gives 0b101, two coins taken.
    next.coinsTaken |= step.coinsPassed;
    if (step.coinsPassed != 0) next.exitOpen = true;
    if (step.outcome == SlideOutcome::Win) next.outcome = Outcome::Won;
    if (step.outcome == SlideOutcome::Lose) next.outcome = Outcome::Lost;
    return next;
}

}  // namespace slipway
