// GameMusic.cpp: four chords twice over, a gentle arpeggio on top that varies the second time.
#include "scenes/GameMusic.h"

#include <cmath>
#include <vector>

#include "engine/render/AudioSynth.h"

namespace slipway {

using engine::AudioClip;
using engine::AudioSynth;
using engine::Envelope;
using engine::Waveform;

namespace {
constexpr float kBar = 2.0f;    // seconds per chord
constexpr float kStep = 0.25f;  // seconds per arpeggio note
constexpr int kBars = 8;

float Hz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

/// Adds `sound` into `loop` from `at` seconds, wrapping its tail round to the start.
void MixAt(std::vector<float>& loop, const std::vector<float>& sound, float at) {
    const size_t start = static_cast<size_t>(at * AudioClip::kSampleRate);
    for (size_t i = 0; i < sound.size(); ++i) loop[(start + i) % loop.size()] += sound[i];
}

std::vector<float> Compose() {
    // Cmaj7, Am7, Fmaj7, G6: warm and unresolved, so the loop never seems to end.
    const int chords[4][4] = {
        {48, 55, 64, 71}, {45, 52, 60, 67}, {41, 48, 57, 64}, {43, 50, 59, 64}};
    // Arpeggio degrees (C major pentatonic, two octaves), eight steps a bar.
    const int pentatonic[] = {60, 62, 64, 67, 69, 72, 74, 76, 79};
    const int firstPass[8] = {0, 2, 4, 3, 5, 4, 2, 3};
    const int secondPass[8] = {4, 5, 7, 5, 6, 4, 3, 2};

    std::vector<float> loop(static_cast<size_t>(kBars * kBar * AudioClip::kSampleRate), 0.0f);
    const Envelope pad{0.6f, 0.4f, 0.75f, 0.9f};
    const Envelope pluck{0.008f, 0.25f, 0.25f, 0.35f};
    for (int bar = 0; bar < kBars; ++bar) {
        const int* chord = chords[bar % 4];
        std::vector<float> notes;
        for (int k = 0; k < 4; ++k) notes.push_back(Hz(chord[k]));
        MixAt(loop, AudioSynth::Chord(notes, kBar + 0.6f, pad, Waveform::Sine, 0.11f), bar * kBar);
        MixAt(loop, AudioSynth::Tone(Hz(chord[0] - 12), kBar, pad, Waveform::Sine, 0.07f),
              bar * kBar);
        const int* pattern = bar < 4 ? firstPass : secondPass;
        // The bar's chord shifts the pattern, so each bar walks its own notes.
        const int lift = (bar % 4 == 1) ? -1 : (bar % 4 == 2) ? -2 : 0;
        for (int s = 0; s < 8; ++s) {
            if (bar % 2 == 1 && s == 7) continue;  // a breath every other bar
            const int degree = std::max(0, pattern[s] + lift);
            const float gain = s % 2 == 0 ? 0.055f : 0.04f;
            MixAt(loop,
                  AudioSynth::Tone(Hz(pentatonic[degree]), 0.9f, pluck, Waveform::Triangle, gain),
                  bar * kBar + s * kStep);
        }
    }
    float peak = 0;
    for (float v : loop) peak = std::max(peak, std::abs(v));
    if (peak > 0.5f)
        for (float& v : loop) v *= 0.5f / peak;
    return loop;
}
}  // namespace

std::shared_ptr<const engine::AudioClip> GameMusic() {
    static const auto clip = AudioSynth::ClipOnFirstPlay("music", Compose);
    return clip;
}

}  // namespace slipway
