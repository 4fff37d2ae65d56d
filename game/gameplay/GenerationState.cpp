// GenerationState.cpp: the board's state: each new value, the pause.
#include "game/core/PlayObserver.h"
#include "game/gameplay/Generation.h"

namespace slipway {

// Swaps in a whole new state value: the old one is kept so that Advise runs only when the position
// differs and observers get both; pausing and resuming set canPlay, then commit a copy.
void Generation::Commit(const BoardState& next) {
    const BoardState was = state_;
    state_ = next;
    psteps = state_.steps;
    if (!state_.SamePosition(was)) Advise();
    PlayObserver::TellAll(engine(), [&](PlayObserver& o) { o.OnBoardState(&was, state_); });
}

void Generation::StopGame() {
    canPlay = false;
    BoardState next = state_;
    next.paused = true;
    Commit(next);
}

void Generation::ContinueGame() {
    canPlay = true;
    BoardState next = state_;
    next.paused = false;
    Commit(next);
}

}  // namespace slipway
