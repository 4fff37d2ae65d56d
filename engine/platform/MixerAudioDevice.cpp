// MixerAudioDevice.cpp: opening SDL_mixer, converting clips and playing them on channels.
#include "engine/platform/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/QuietStderr.h"
#include "engine/platform/SdlCalls.h"

namespace engine {
namespace {
constexpr int kChannels = 16;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(const SdlCalls& sdl) {
    return Open(sdl, LoadMixer);
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(const SdlCalls& sdl,
                                                         MixerLoader loadMixer) {
    const MixerCalls* mix = nullptr;
    bool opened = false;
    {
        QuietStderr quiet;
        const bool started = sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        opened = started && (mix = loadMixer(nullptr)) != nullptr &&
                 mix->Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024) == 0;
        // SDL's sound side, once started, keeps a thread that looks for new sound cards every
        // five seconds (some milliseconds of work each time, in the middle of a frame): with no
        // device to play on it is stopped again.
        if (started && !opened) sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!opened) {
        Log::Info(kNoSoundDevice);
        return nullptr;
    }
    mix->Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(*mix));
}

MixerAudioDevice::~MixerAudioDevice() {
    mix_.Mix_HaltChannel(-1);
    for (auto& [clip, converted] : chunks_) mix_.Mix_FreeChunk(converted.chunk);
    mix_.Mix_CloseAudio();
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    Converted c;
    c.clip = clip;
    c.samples.reserve(clip->samples().size());
    for (float s : clip->samples())
        c.samples.push_back(static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    if (c.samples.empty()) return nullptr;
    c.chunk = mix_.Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                     static_cast<Uint32>(c.samples.size() * sizeof(int16_t)));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    chunks_.emplace(clip.get(), std::move(c));  // the vector moves, its buffer stays put
    return chunk;
}

int MixerAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    std::erase_if(voices_, [&](const auto& v) { return ChannelOf(v.first) < 0; });
    Mix_Chunk* chunk = clip ? ChunkFor(clip) : nullptr;
    if (!chunk) return -1;
    const int channel = mix_.Mix_PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0) return -1;  // every channel busy: this one sound is skipped
    mix_.Mix_Volume(channel, MixerVolume(volume));
    const int voice = nextVoice_++;
    voices_[voice] = {channel, chunk};
    return voice;
}

int MixerAudioDevice::ChannelOf(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const Voice& v = it->second;
    // A channel is reused once its sound ends; only act on it while it still plays our chunk.
    return mix_.Mix_Playing(v.channel) && mix_.Mix_GetChunk(v.channel) == v.chunk ? v.channel : -1;
}

void MixerAudioDevice::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) mix_.Mix_HaltChannel(channel);
    voices_.erase(voice);
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0)
        mix_.Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace engine
