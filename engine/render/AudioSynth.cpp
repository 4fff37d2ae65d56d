// AudioSynth.cpp: tones, sweeps, noise and chords shaped by envelopes.
#include "engine/render/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace engine {
namespace {
constexpr float kTwoPi = 6.28318530717959f;

size_t SampleCount(float seconds) {
    return seconds > 0 ? static_cast<size_t>(seconds * AudioClip::kSampleRate) : 0;
}

constexpr int kSineSteps = 2048;

/// A sine table: sounds are made while a scene builds, and a library sine per sample would
/// cost more than the rest of a headless start.
const std::array<float, kSineSteps + 1> kSine = [] {
    std::array<float, kSineSteps + 1> t{};
    for (int i = 0; i <= kSineSteps; ++i) t[i] = std::sin(kTwoPi * static_cast<float>(i) / kSineSteps);
    return t;
}();

/// The phase of an oscillator in 32-bit fixed point: one full turn wraps the counter.
constexpr int kPhaseBits = 32;
constexpr int kIndexShift = kPhaseBits - 11;  // 2048 = 2^11 table steps
constexpr double kTurn = 4294967296.0;

float SineAt(uint32_t phase) {
    const uint32_t i = phase >> kIndexShift;
    const float frac = static_cast<float>(phase & ((1u << kIndexShift) - 1)) * (1.0f / (1u << kIndexShift));
    return kSine[i] + (kSine[i + 1] - kSine[i]) * frac;
}

/// One cycle of a waveform at a fixed-point phase.
float Wave(Waveform wave, uint32_t phase) {
    switch (wave) {
        case Waveform::Sine: return SineAt(phase);
        case Waveform::Square: return phase < 0x80000000u ? 1.0f : -1.0f;
        case Waveform::Triangle: return 4 * std::abs(static_cast<float>(phase / kTurn) - 0.5f) - 1;
        case Waveform::Saw: return 2 * static_cast<float>(phase / kTurn) - 1;
    }
    return 0;
}

/// A tone starting at `hz` whose pitch is multiplied by `glide` every sample.
std::vector<float> Oscillate(float hz, double glide, float seconds, Envelope envelope, Waveform wave, float gain) {
    std::vector<float> out(SampleCount(seconds));
    double step = hz / static_cast<double>(AudioClip::kSampleRate) * kTurn;
    uint32_t phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / AudioClip::kSampleRate;
        out[i] = gain * envelope.At(t, seconds) * Wave(wave, phase);
        phase += static_cast<uint32_t>(static_cast<uint64_t>(step));  // wraps at a full turn
        step *= glide;
    }
    return out;
}

}  // namespace

float Envelope::At(float t, float length) const {
    if (t < 0 || t >= length) return 0;
    float level;
    if (attack > 0 && t < attack) level = t / attack;
    else if (decay > 0 && t < attack + decay) level = 1 - (1 - sustain) * (t - attack) / decay;
    else level = sustain;
    const float untilEnd = length - t;
    if (release > 0 && untilEnd < release) level *= untilEnd / release;
    return level;
}

std::vector<float> AudioSynth::Tone(float hz, float seconds, Envelope envelope, Waveform wave, float gain) {
    return Oscillate(hz, 1.0, seconds, envelope, wave, gain);
}

std::vector<float> AudioSynth::Sweep(float fromHz, float toHz, float seconds, Envelope envelope,
                                     Waveform wave, float gain) {
    const size_t samples = SampleCount(seconds);
    const double ratio = fromHz > 0 && toHz > 0 ? static_cast<double>(toHz) / fromHz : 1.0;
    const double glide = samples > 0 ? std::pow(ratio, 1.0 / static_cast<double>(samples)) : 1.0;
    return Oscillate(fromHz, glide, seconds, envelope, wave, gain);
}

std::vector<float> AudioSynth::Noise(float seconds, Envelope envelope, uint32_t seed, float gain) {
    std::vector<float> out(SampleCount(seconds));
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = gain * envelope.At(static_cast<float>(i) / AudioClip::kSampleRate, seconds) * unit(random);
    return out;
}

std::vector<float> AudioSynth::Chord(const std::vector<float>& hz, float seconds, Envelope envelope,
                                     Waveform wave, float gain) {
    std::vector<float> out(SampleCount(seconds));
    if (hz.empty()) return out;
    const float each = gain / static_cast<float>(hz.size());
    for (float f : hz) out = Mix(out, Tone(f, seconds, envelope, wave, each));
    return out;
}

std::vector<float> AudioSynth::Silence(float seconds) { return std::vector<float>(SampleCount(seconds)); }

std::vector<float> AudioSynth::Concat(const std::vector<std::vector<float>>& parts) {
    std::vector<float> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<float> AudioSynth::Mix(const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> out(std::max(a.size(), b.size()));
    for (size_t i = 0; i < out.size(); ++i) {
        const float sum = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        out[i] = std::clamp(sum, -1.0f, 1.0f);
    }
    return out;
}

std::shared_ptr<const AudioClip> AudioSynth::Clip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), std::move(samples)});
}

}  // namespace engine
