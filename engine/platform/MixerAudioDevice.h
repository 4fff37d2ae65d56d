// MixerAudioDevice.h: the sound output of a windowed run, through SDL_mixer.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

struct MixerCalls;
struct SdlCalls;

/// Plays clips converted once to 16-bit samples. Opening can fail (no sound card, no
/// library): the game then stays silent, which is logged in one line, kNoSoundDevice.
class MixerAudioDevice : public AudioDevice {
public:
    static constexpr const char* kNoSoundDevice = "no sound device: playing without sound";

    static std::unique_ptr<MixerAudioDevice> Open(const SdlCalls& sdl);
    /// As above, with SDL_mixer found by `loadMixer` (a test's stand-in, or LoadMixer).
    using MixerLoader = const MixerCalls* (*)(std::string* error);
    static std::unique_ptr<MixerAudioDevice> Open(const SdlCalls& sdl, MixerLoader loadMixer);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;  // deleted on purpose: owns the device
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;  // deleted on purpose

    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

private:
    explicit MixerAudioDevice(const MixerCalls& mix) : mix_(mix) {}
    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // kept, so its address is never reused
        std::vector<int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    /// The channel of a voice that is still sounding, or -1.
    int ChannelOf(int voice) const;

    const MixerCalls& mix_;
    std::map<const AudioClip*, Converted> chunks_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace engine
