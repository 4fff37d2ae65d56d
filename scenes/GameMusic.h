// GameMusic.h: the game's music, a quiet loop synthesised in code.
#pragma once

#include <memory>

#include "engine/render/AudioClip.h"

namespace slipway {

/// Soft sine pads under a slow pentatonic arpeggio in C, 16 s long; its last notes ring on into
/// its first beat, so it loops without a seam. Made on its first play, shared after.
std::shared_ptr<const engine::AudioClip> GameMusic();

/// The music source's volume: the music stays under the game's sounds.
inline constexpr float kMusicVolume = 0.45f;

}  // namespace slipway
