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

// Cmaj7, Am7, Fmaj7, G6: warm and unresolved, so the loop never seems to end.
constexpr int kChords[4][4] = {
    {48, 55, 64, 71}, {45, 52, 60, 67}, {41, 48, 57, 64}, {43, 50, 59, 64}};
// Arpeggio degrees (C major pentatonic, two octaves), eight steps a bar.
constexpr int kPentatonic[] = {60, 62, 64, 67, 69, 72, 74, 76, 79};
constexpr int kFirstPass[8] = {0, 2, 4, 3, 5, 4, 2, 3};
constexpr int kSecondPass[8] = {4, 5, 7, 5, 6, 4, 3, 2};

/// The chord and the bass of `bar`, added into the loop.
void AddChord(std::vector<float>& loop, int bar) {
    const Envelope pad{0.6f, 0.4f, 0.75f, 0.9f};
    const int* chord = kChords[bar % 4];
    std::vector<float> notes;
    for (int k = 0; k < 4; ++k) notes.push_back(Hz(chord[k]));
    MixAt(loop, AudioSynth::Chord(notes, kBar + 0.6f, pad, Waveform::Sine, 0.11f), bar * kBar);
    MixAt(loop, AudioSynth::Tone(Hz(chord[0] - 12), kBar, pad, Waveform::Sine, 0.07f), bar * kBar);
}

/// The arpeggio of `bar`, added into the loop.
void AddArpeggio(std::vector<float>& loop, int bar) {
    const Envelope pluck{0.008f, 0.25f, 0.25f, 0.35f};
    const int* pattern = bar < 4 ? kFirstPass : kSecondPass;
    // The bar's chord shifts the pattern, so each bar walks its own notes.
    const int lift = (bar % 4 == 1) ? -1 : (bar % 4 == 2) ? -2 : 0;
    for (int s = 0; s < 8; ++s) {
        if (bar % 2 == 1 && s == 7) continue;  // a breath every other bar
        const int degree = std::max(0, pattern[s] + lift);
        const float gain = s % 2 == 0 ? 0.055f : 0.04f;
        MixAt(loop,
              AudioSynth::Tone(Hz(kPentatonic[degree]), 0.9f, pluck, Waveform::Triangle, gain),
              bar * kBar + s * kStep);
    }
}

/// Brings a loop louder than half of full scale down to it.
void Level(std::vector<float>& loop) {
    float peak = 0;
    for (float v : loop) peak = std::max(peak, std::abs(v));
    if (peak > 0.5f)
        for (float& v : loop) v *= 0.5f / peak;
}

/// The loop in pieces of a few milliseconds each: a bar's chord, then its arpeggio, bar after
/// bar, then the level; each sample gets its sounds in the same order as when made at once.
AudioClip::Piece Compose() {
    return [step = 0](std::vector<float>& loop) mutable {
        if (step == 0)
            loop.assign(static_cast<size_t>(kBars * kBar * AudioClip::kSampleRate), 0.0f);
        if (step == 2 * kBars) {
            Level(loop);
            return true;
        }
        if (step % 2 == 0)
            AddChord(loop, step / 2);
        else
            AddArpeggio(loop, step / 2);
        ++step;
        return false;
    };
}
}  // namespace

std::shared_ptr<const engine::AudioClip> GameMusic() {
    static const auto clip = AudioSynth::ClipInPieces("music", Compose());
    return clip;
}

}  // namespace slipway
