// PlayObserver.h: what the board tells any component that wants to follow a level's course.
#pragma once

#include <cstdint>

#include "engine/core/Engine.h"

namespace slipway {

/// A component that also derives from this hears of each level's start, coins, win and loss
/// (the analytics and the vibration switch do), without the board knowing who listens.
class PlayObserver {
public:
    virtual ~PlayObserver() = default;
    /// A board was built and play begins; `replacing` when a scene load is already on its way,
    /// as when the next-level button builds the next board in the old scene first.
    virtual void OnLevelStarted(bool replacing) = 0;
    virtual void OnLevelWon(int32_t stars) = 0;
    virtual void OnLevelLost() = 0;
    /// The ball took a coin.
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
