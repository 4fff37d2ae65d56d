// GameSounds.h: every sound of the game, synthesised once, on its first play.
#pragma once

#include <memory>

#include "engine/render/AudioClip.h"

namespace slipway {

struct GameSounds {
    std::shared_ptr<const engine::AudioClip> move, coin, win, death;
    std::shared_ptr<const engine::AudioClip> click;  // a menu button
    /// The clips, shared by every load of the board.
    static const GameSounds& Get();
};

}  // namespace slipway
