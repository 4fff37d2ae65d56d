// AudioDevice.h: where audio sources send their sound; with none, they are silent.
#pragma once

#include <memory>

#include "engine/render/AudioClip.h"

namespace engine {

/// The sound output. The front end installs one; headless runs and tests have none, and
/// then every source is silent, which is not an error.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Starts a clip; returns a voice id, or -1 when it could not be played.
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;

    /// Installs the device that the current engine's sources use from now on (nullptr: none).
    /// Not owned.
    static void Use(AudioDevice* device);
    static AudioDevice* Current();
};

}  // namespace engine
