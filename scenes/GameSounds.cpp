// GameSounds.cpp: a soft whoosh for a move, a bright ding for a coin, an arpeggio for a win.
#include "scenes/GameSounds.h"

#include "engine/render/AudioSynth.h"

namespace slipway {

using engine::AudioSynth;
using engine::Envelope;
using engine::Waveform;

const GameSounds& GameSounds::Get() {
    // Each sound is synthesised when it first plays, so opening the board costs nothing here.
    static const GameSounds sounds = [] {
        GameSounds s;
        s.move = AudioSynth::ClipOnFirstPlay("move", [] {
            return AudioSynth::Sweep(420, 260, 0.12f, {0.005f, 0.04f, 0.4f, 0.06f},
                                     Waveform::Triangle, 0.35f);
        });
        s.coin = AudioSynth::ClipOnFirstPlay("coin", [] {
            return AudioSynth::Concat(
                {AudioSynth::Tone(988, 0.07f, {0.002f, 0.03f, 0.5f, 0.02f}),
                 AudioSynth::Tone(1319, 0.22f, {0.002f, 0.05f, 0.4f, 0.15f})});
        });
        s.win = AudioSynth::ClipOnFirstPlay("win", [] {
            return AudioSynth::Concat(
                {AudioSynth::Tone(523, 0.11f), AudioSynth::Tone(659, 0.11f),
                 AudioSynth::Tone(784, 0.11f),
                 AudioSynth::Chord({523, 659, 784, 1047}, 0.6f, {0.01f, 0.1f, 0.5f, 0.4f})});
        });
        s.death = AudioSynth::ClipOnFirstPlay("death", [] {
            return AudioSynth::Mix(
                AudioSynth::Sweep(320, 70, 0.4f, {0.003f, 0.1f, 0.5f, 0.2f}, Waveform::Saw, 0.3f),
                AudioSynth::Noise(0.18f, {0.001f, 0.05f, 0.3f, 0.1f}, 5, 0.2f));
        });
        s.click = AudioSynth::ClipOnFirstPlay("click", [] {
            return AudioSynth::Concat({AudioSynth::Tone(660, 0.04f, {0.002f, 0.02f, 0.4f, 0.02f}),
                                       AudioSynth::Tone(880, 0.08f, {0.002f, 0.03f, 0.3f, 0.05f})});
        });
        return s;
    }();
    return sounds;
}

}  // namespace slipway
