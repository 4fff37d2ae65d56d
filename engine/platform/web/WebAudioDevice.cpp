// WebAudioDevice.cpp: clips as AudioBuffers, voices as buffer sources with their own gain.
#include "engine/platform/web/WebAudioDevice.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The page's audio state lives in Module.slipwayAudio: the buffers and the voices by number,
// and the context, made on the first touch, click or key (browsers keep sound off until
// then, and making it early costs the first frame time). Looping voices asked for before
// wait in `waiting` and start with the context once their buffer is there too.
// clang-format off
EM_JS(int, slipway_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || !window.AudioBuffer) return 0;
    const audio =
        {context: null, buffers: new Map(), voices: new Map(), waiting: new Map(), next: 1};
    Module.slipwayAudio = audio;
    audio.start = (id, buffer, volume, loop) => {
        const source = audio.context.createBufferSource();
        source.buffer = audio.buffers.get(buffer);
        source.loop = !!loop;
        const gain = audio.context.createGain();
        gain.gain.value = volume;
        source.connect(gain).connect(audio.context.destination);
        audio.voices.set(id, {source, gain});
        source.onended = () => audio.voices.delete(id);
        source.start();
    };
    const wake = () => {
        try {
            if (!audio.context) audio.context = new Context();
            if (audio.context.state !== "running") audio.context.resume();
            audio.waiting.forEach((voice, id) => {
                if (!voice.buffer) return;
                audio.start(id, voice.buffer, voice.volume, true);
                audio.waiting.delete(id);
            });
        } catch (e) {
            console.warn("slipway: no sound: " + e);
        }
    };
    for (const type of ["touchend", "mousedown", "keydown"])
        window.addEventListener(type, wake, {capture: true, passive: true});
    return 1;
});
// clang-format on

// clang-format off
EM_JS(int, slipway_audio_buffer, (const float* samples, int count, int rate), {
    const audio = Module.slipwayAudio;
    if (count <= 0) return 0;
    const buffer = new AudioBuffer({length: count, sampleRate: rate, numberOfChannels: 1});
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    const id = audio.next++;
    audio.buffers.set(id, buffer);
    return id;
});
// clang-format on

// clang-format off
EM_JS(int, slipway_audio_running, (), {
    const context = Module.slipwayAudio.context;
    return context && context.state === "running" ? 1 : 0;
});
// clang-format on

// clang-format off
EM_JS(int, slipway_audio_play, (int buffer, float volume, int loop), {
    const audio = Module.slipwayAudio;
    const id = audio.next++;
    audio.start(id, buffer, volume, loop);
    return id;
});
// clang-format on

// A looping voice that waits for the context and for its buffer (0: not made yet).
// clang-format off
EM_JS(int, slipway_audio_wait, (float volume), {
    const audio = Module.slipwayAudio;
    const id = audio.next++;
    audio.waiting.set(id, {buffer: 0, volume});
    return id;
});
// clang-format on

// clang-format off
EM_JS(void, slipway_audio_ready, (int voice, int buffer), {
    const audio = Module.slipwayAudio;
    const waiting = audio.waiting.get(voice);
    if (!waiting) return;
    waiting.buffer = buffer;
    if (!buffer || !audio.context || audio.context.state !== "running") return;
    audio.waiting.delete(voice);
    audio.start(voice, buffer, waiting.volume, true);
});
// clang-format on

// clang-format off
EM_JS(void, slipway_audio_stop, (int voice), {
    Module.slipwayAudio.waiting.delete(voice);
    const found = Module.slipwayAudio.voices.get(voice);
    if (!found) return;
    found.source.onended = null;
    found.source.stop();
    Module.slipwayAudio.voices.delete(voice);
});
// clang-format on

// clang-format off
EM_JS(void, slipway_audio_volume, (int voice, float volume), {
    const waiting = Module.slipwayAudio.waiting.get(voice);
    if (waiting) waiting.volume = volume;
    const found = Module.slipwayAudio.voices.get(voice);
    if (found) found.gain.gain.value = volume;
});
// clang-format on

// clang-format off
EM_JS(void, slipway_audio_close, (), {
    const audio = Module.slipwayAudio;
    if (!audio) return;
    for (const voice of audio.voices.values()) voice.source.stop();
    if (audio.context) audio.context.close();
    delete Module.slipwayAudio;
});
// clang-format on

}  // namespace

WebAudioDevice::WebAudioDevice() {
    opened_ = slipway_audio_open() != 0;
    if (!opened_) Log::Info("No sound: this browser has no Web Audio");
}

WebAudioDevice::~WebAudioDevice() {
    if (opened_) slipway_audio_close();
}

int WebAudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.id;
    const int id = slipway_audio_buffer(
        clip->samples().data(), static_cast<int>(clip->samples().size()), AudioClip::kSampleRate);
    buffers_.emplace(clip.get(), Buffer{clip, id});
    return id;
}

int WebAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!opened_ || !clip) return -1;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!slipway_audio_running()) {
        // Before the player's first gesture a short sound would only play late.
        if (!loop) return -1;
        const int voice = slipway_audio_wait(volume);
        waiting_.push_back({voice, clip});
        return voice;
    }
    const int buffer = BufferFor(clip);
    if (buffer == 0) return -1;
    return slipway_audio_play(buffer, volume, loop ? 1 : 0);
}

bool WebAudioDevice::MakeWaitingClipsPiece() {
    while (!waiting_.empty()) {
        const Waiting next = waiting_.front();
        if (!next.clip->MakePiece()) return true;
        waiting_.erase(waiting_.begin());
        slipway_audio_ready(next.voice, BufferFor(next.clip));
    }
    return false;
}

void WebAudioDevice::Stop(int voice) {
    if (!opened_ || voice <= 0) return;
    std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
    slipway_audio_stop(voice);
}

void WebAudioDevice::SetVolume(int voice, float volume) {
    if (opened_ && voice > 0) slipway_audio_volume(voice, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine
