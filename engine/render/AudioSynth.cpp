// AudioSynth.cpp: tones, sweeps, noise and chords shaped by envelopes.
#include "engine/render/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace engine {
namespace {
// Makes sound samples by calculation. Tone and Sweep go through Oscillate, which steps a 32-bit
// phase through a waveform and then lays the envelope over the result; Noise draws from a seeded
// generator and gets its envelope the same way. Chord adds tones up through Mix, and the clip
// functions wrap samples or recipes as shared clips.
constexpr float kTwoPi = 6.28318530717959f;

size_t SampleCount(float seconds) {
    // The part sample is cut off: 0.00005 s is 2.2 samples, so 2. A length of zero or less gives
    // an empty sound.
    return seconds > 0 ? static_cast<size_t>(seconds * AudioClip::kSampleRate) : 0;
}

constexpr int kSineSteps = 2048;

/// A sine table: sounds are made while a scene builds, and a library sine per sample would
/// cost more than the rest of a headless start.
const std::array<float, kSineSteps + 1> kSine = [] {
    std::array<float, kSineSteps + 1> t{};
    // One entry past the full turn, so that SineAt can read i + 1 from the last step.
    for (int i = 0; i <= kSineSteps; ++i)
        t[i] = std::sin(kTwoPi * static_cast<float>(i) / kSineSteps);
    return t;
}();

/// The phase of an oscillator in 32-bit fixed point: one full turn wraps the counter.
constexpr int kPhaseBits = 32;
constexpr int kIndexShift = kPhaseBits - 11;  // 2048 = 2^11 table steps
constexpr double kTurn = 4294967296.0;

float SineAt(uint32_t phase) {
    // The top 11 bits pick the table step, the low 21 the way to the next one: phase 0x40000000, a
    // quarter turn, is entry 512, where the sine is 1.
    const uint32_t i = phase >> kIndexShift;
    const float frac =
        static_cast<float>(phase & ((1u << kIndexShift) - 1)) * (1.0f / (1u << kIndexShift));
    return kSine[i] + (kSine[i + 1] - kSine[i]) * frac;
}

/// Fills `out` with one waveform; the switch sits outside the loop so each loop stays tight.
template <class Shape>
void Cycles(std::vector<float>& out, double step, double glide, Shape shape) {
    uint32_t phase = 0;
    for (float& sample : out) {
        sample = shape(phase);
        // Going through 64 bits drops the whole turns of a step of 2^32 or more, which a direct
        // conversion to 32 bits leaves undefined. step stays a double so that a glide keeps its
        // fractions.
        phase += static_cast<uint32_t>(static_cast<uint64_t>(step));  // wraps at a full turn
        step *= glide;
    }
}

/// Multiplies `out` by `gain` and the envelope, one straight ramp at a time.
void Shape(std::vector<float>& out, Envelope e, float seconds, float gain) {
    const double rate = AudioClip::kSampleRate;
    const size_t n = out.size();
    auto at = [&](float t) {
        // The first sample at or after t, held within the buffer: an attack of 0.005 s is 220.5
        // samples, so its ramp covers indices 0 to 220.
        return std::min(n, static_cast<size_t>(std::max(0.0, std::ceil(t * rate))));
    };
    const size_t attackEnd = e.attack > 0 ? at(e.attack) : 0;
    const size_t decayEnd = e.decay > 0 ? at(e.attack + e.decay) : attackEnd;
    size_t i = 0;
    for (; i < attackEnd; ++i) out[i] *= gain * static_cast<float>(i / rate / e.attack);
    // With a sustain of 0.6 the gain halfway through the decay is 0.8.
    for (; i < decayEnd; ++i)
        out[i] *=
            gain * (1 - (1 - e.sustain) * static_cast<float>((i / rate - e.attack) / e.decay));
    for (; i < n; ++i) out[i] *= gain * e.sustain;
    if (e.release <= 0) return;
    // The release multiplies what the earlier stages left, so a sound too short to reach its
    // sustain still fades out. A release longer than the sound starts at index 0, already below
    // full level: 0.02 s with a release of 0.04 s starts from half.
    for (size_t k = at(seconds - e.release); k < n; ++k)
        out[k] *= static_cast<float>((seconds - k / rate) / e.release);
}

/// A tone starting at `hz` whose pitch is multiplied by `glide` every sample.
std::vector<float> Oscillate(float hz, double glide, float seconds, Envelope envelope,
                             Waveform wave, float gain) {
    std::vector<float> out(SampleCount(seconds));
    // The share of a turn per sample, in 2^32 parts: 441 Hz is a hundredth of a turn, about
    // 42949673.
    const double step = hz / static_cast<double>(AudioClip::kSampleRate) * kTurn;
    switch (wave) {
        case Waveform::Sine: Cycles(out, step, glide, SineAt); break;
        case Waveform::Square:
            Cycles(out, step, glide, [](uint32_t p) { return p < 0x80000000u ? 1.0f : -1.0f; });
            break;
        case Waveform::Triangle:
            Cycles(out, step, glide, [](uint32_t p) {
                // Starts at its peak: 1 at phase 0, 0 at a quarter turn, -1 at a half.
                return 4 * std::abs(static_cast<float>(p / kTurn) - 0.5f) - 1;
            });
            break;
        case Waveform::Saw:
            Cycles(out, step, glide,
                   [](uint32_t p) { return 2 * static_cast<float>(p / kTurn) - 1; });
            break;
    }
    Shape(out, envelope, seconds, gain);
    return out;
}

}  // namespace

// Works out for one moment the curve that Shape lays over a whole buffer, without the gain, so the
// two have to change together. With the default envelope, 0.03 s into a one-second sound is
// halfway through the decay: 0.8.
float Envelope::At(float t, float length) const {
    if (t < 0 || t >= length) return 0;
    float level;
    if (attack > 0 && t < attack)
        level = t / attack;
    else if (decay > 0 && t < attack + decay)
        level = 1 - (1 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    const float untilEnd = length - t;
    if (release > 0 && untilEnd < release) level *= untilEnd / release;
    return level;
}

std::vector<float> AudioSynth::Tone(float hz, float seconds, Envelope envelope, Waveform wave,
                                    float gain) {
    return Oscillate(hz, 1.0, seconds, envelope, wave, gain);
}

std::vector<float> AudioSynth::Sweep(float fromHz, float toHz, float seconds, Envelope envelope,
                                     Waveform wave, float gain) {
    const size_t samples = SampleCount(seconds);
    // The ratio is spread as one equal factor per sample, so a sweep from 220 to 880 Hz passes 440
    // at half time. If either pitch is zero or less there is no such factor, and the pitch stays
    // at fromHz.
    const double ratio = fromHz > 0 && toHz > 0 ? static_cast<double>(toHz) / fromHz : 1.0;
    const double glide = samples > 0 ? std::pow(ratio, 1.0 / static_cast<double>(samples)) : 1.0;
    return Oscillate(fromHz, glide, seconds, envelope, wave, gain);
}

std::vector<float> AudioSynth::Noise(float seconds, Envelope envelope, uint32_t seed, float gain) {
    std::vector<float> out(SampleCount(seconds));
    std::mt19937 random(seed);
    // Raw generator output is scaled to -1..1 because the C++ standard fixes the mt19937 sequence,
    // while the library's distributions may differ between platforms.
    for (float& sample : out) sample = static_cast<float>(random()) * (2.0f / 4294967296.0f) - 1.0f;
    Shape(out, envelope, seconds, gain);
    return out;
}

std::vector<float> AudioSynth::Chord(const std::vector<float>& hz, float seconds, Envelope envelope,
                                     Waveform wave, float gain) {
    std::vector<float> out(SampleCount(seconds));
    if (hz.empty()) return out;
    // Sharing the gain keeps tones that peak together within it: four at a gain of 0.5 get 0.125
    // each. The return above also keeps this from dividing by zero.
    const float each = gain / static_cast<float>(hz.size());
    for (float f : hz) out = Mix(out, Tone(f, seconds, envelope, wave, each));
    return out;
}

std::vector<float> AudioSynth::Silence(float seconds) {
    return std::vector<float>(SampleCount(seconds));
}

std::vector<float> AudioSynth::Concat(const std::vector<std::vector<float>>& parts) {
    std::vector<float> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<float> AudioSynth::Mix(const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> out(std::max(a.size(), b.size()));
    for (size_t i = 0; i < out.size(); ++i) {
        // The shorter input counts as silence past its end; 0.7 and 0.6 add up to 1.3 and are held
        // at 1.
        const float sum = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        out[i] = std::clamp(sum, -1.0f, 1.0f);
    }
    return out;
}

std::shared_ptr<const AudioClip> AudioSynth::Clip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioSynth::ClipOnFirstPlay(
    std::string name, std::function<std::vector<float>()> make) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(make));
}

std::shared_ptr<const AudioClip> AudioSynth::ClipInPieces(std::string name,
                                                          AudioClip::Piece piece) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(piece));
}

}  // namespace engine
