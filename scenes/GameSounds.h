// GameSounds.h: every sound of the game, synthesised once.
#pragma once

#include <memory>

#include "engine/render/AudioClip.h"

namespace slipway {

struct GameSounds {
    std::shared_ptr<const engine::AudioClip> move, coin, win, death;
    /// The clips, made on first use and shared after.
    static const GameSounds& Get();
};

}  // namespace slipway
