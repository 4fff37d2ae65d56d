// AudioSynth.h: a small synthesiser, so every sound of the game is made in code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

/// Attack, decay and release in seconds; sustain is a level 0..1 held between decay and release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.05f;
    /// Gain at `t` seconds into a sound of `length` seconds.
    float At(float t, float length) const;
};

/// Every function returns samples at AudioClip::kSampleRate, peak at most `gain`.
class AudioSynth {
public:
    static std::vector<float> Tone(float hz, float seconds, Envelope envelope = {},
                                   Waveform wave = Waveform::Sine, float gain = 0.5f);
    /// A tone whose pitch glides from `fromHz` to `toHz` (exponentially, as the ear hears it).
    static std::vector<float> Sweep(float fromHz, float toHz, float seconds, Envelope envelope = {},
                                    Waveform wave = Waveform::Sine, float gain = 0.5f);
    /// White noise; the same seed gives the same burst.
    static std::vector<float> Noise(float seconds, Envelope envelope = {}, uint32_t seed = 1,
                                    float gain = 0.3f);
    /// Several tones at once, mixed to `gain`.
    static std::vector<float> Chord(const std::vector<float>& hz, float seconds,
                                    Envelope envelope = {}, Waveform wave = Waveform::Sine,
                                    float gain = 0.5f);
    static std::vector<float> Silence(float seconds);

    /// One after the other.
    static std::vector<float> Concat(const std::vector<std::vector<float>>& parts);
    /// Added together sample by sample (the longer one sets the length), clipped to -1..1.
    static std::vector<float> Mix(const std::vector<float>& a, const std::vector<float>& b);

    static std::shared_ptr<const AudioClip> Clip(std::string name, std::vector<float> samples);
    /// A clip whose samples `make` synthesises when it is first played.
    static std::shared_ptr<const AudioClip> ClipOnFirstPlay(
        std::string name, std::function<std::vector<float>()> make);
    /// The same, the samples made by `piece` one piece at a time (see AudioClip::Piece).
    static std::shared_ptr<const AudioClip> ClipInPieces(std::string name, AudioClip::Piece piece);
};

}  // namespace engine
