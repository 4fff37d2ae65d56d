// BoardNarrator.h: says each new state of the board, for a player who cannot see it.
#pragma once

#include "engine/core/Component.h"
#include "game/core/PlayObserver.h"

namespace slipway {

/// One in the game scene. Told every state of the board (PlayObserver), it says in words what
/// changed (BoardWords) through the engine's Announcer: the level, the ball's cell, the coins and
/// the exit when the board is built; each slide and what it did, where the ball rests and the
/// ways from there; a loss, a win with its stars, an undo, a pause.
class BoardNarrator : public engine::Component, public PlayObserver {
public:
    void OnBoardState(const BoardState* was, const BoardState& now) override;
};

}  // namespace slipway
