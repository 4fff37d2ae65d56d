// PlayObserver.h: what the board tells any component that wants to follow a level's course.
#pragma once

#include "engine/core/Engine.h"
#include "game/level/BoardState.h"

namespace slipway {

/// A component that also derives from this is told each new state of the board (the analytics
/// and the vibration switch are), without the board knowing who listens. The state is the one
/// account of how a level stands: a start, a move, an undo, a pause, a win or a loss are each a new
/// value.
class PlayObserver {
public:
    virtual ~PlayObserver() = default;
    /// The board's state is now `now`; `was` is the one before, or null for a board just built.
    /// A board built in a scene that is already being replaced (the next-level button builds
    /// the next level in the old scene first) is never played, and nobody is told of it.
    virtual void OnBoardState(const BoardState* was, const BoardState& now) = 0;
    /// The ball took a coin, as the player sees it: when it passes the coin, after the move.
    virtual void OnCoinTaken() {}

    /// Calls `tell` on every observer among the active objects.
    template <class F>
    static void TellAll(engine::Engine& engine, F&& tell) {
        for (auto& component : engine.LiveComponents())
            if (auto* observer = dynamic_cast<PlayObserver*>(component.get()))
                if (component->isActiveAndEnabled()) tell(*observer);
    }
};

}  // namespace slipway
