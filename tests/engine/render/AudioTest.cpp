// AudioTest.cpp: synthesised clips, and sources timing their clips with or without a device.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/AudioDevice.h"
#include "engine/render/AudioSource.h"
#include "engine/render/AudioSynth.h"
#include "tests/support/in_use.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::RenderScene;
using ::testing::_;
using ::testing::Return;

namespace {
// The frame counts in the source tests follow from this step: a clip of 0.25 s still plays after
// two frames (0.2 s) and has ended after three (0.3 s).
constexpr float kFrame = 0.1f;

// Takes magnitudes, so a deep trough counts as much as a crest; no samples give 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

/// Zero crossings per second, which is twice the pitch of a clean tone.
float CrossingsPerSecond(const std::vector<float>& s, size_t from, size_t to) {
    int crossings = 0;
    // Zero counts as positive, so a wave passing through an exact 0 is counted once, not twice.
    for (size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    // The window lasts (to - from) / kSampleRate seconds, so `to` must be greater than `from`. For
    // 440 Hz, samples 4410 to 17640 are 0.3 s with about 264 crossings, which gives 880.
    return crossings * float(AudioClip::kSampleRate) / float(to - from);
}

// Lets a test dictate the handle Play returns and then check that later calls carry the same one.
class MockDevice : public AudioDevice {
public:
    MOCK_METHOD(int, Play, (const std::shared_ptr<const AudioClip>&, float, bool), (override));
    MOCK_METHOD(void, Stop, (int), (override));
    MOCK_METHOD(void, SetVolume, (int, float), (override));
};

// One speaker with a 440 Hz clip of the given length. The scene is declared first, so it is built
// before the source is taken from it and destroyed after it.
struct Sourced {
    RenderScene scene;
    Ref<AudioSource> source;
    explicit Sourced(float seconds, bool loop = false) {
        source = scene.engine.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->clip = AudioSynth::Clip("beep", AudioSynth::Tone(440, seconds));
        source->loop = loop;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.engine.Frame(kFrame);
    }
};
}  // namespace

TEST(AudioSynth, ToneHasItsLengthPitchAndPeakAndFadesAtBothEnds) {
    const auto tone =
        AudioSynth::Tone(440, 0.5f, {0.01f, 0.05f, 0.6f, 0.05f}, Waveform::Sine, 0.5f);
    ASSERT_EQ(tone.size(), size_t(0.5f * AudioClip::kSampleRate));
    EXPECT_NEAR(Peak(tone), 0.5f, 0.01f);
    // The window, 0.1 s to 0.4 s, lies past the attack and decay (over at 0.06 s) and before the
    // release (from 0.45 s), so only the steady tone is counted.
    EXPECT_NEAR(CrossingsPerSecond(tone, 4410, 17640), 880, 10);
    EXPECT_EQ(tone.front(), 0);
    EXPECT_LT(std::abs(tone.back()), 0.01f);
}

TEST(AudioSynth, EnvelopeRisesDecaysHoldsAndReleases) {
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    // The release takes the last 0.2 s of the 1 s length, so at 0.9 s half of the sustain level
    // 0.5 is left: 0.25. A time before the start is silent.
    const std::pair<float, float> cases[] = {{0, 0},       {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f},
                                             {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0}, {-1, 0}};
    for (auto [t, level] : cases) EXPECT_NEAR(e.At(t, 1.0f), level, 1e-4f) << "at " << t;
    // A square wave is all peaks, so its samples trace the envelope itself.
    const auto square = AudioSynth::Tone(100, 1.0f, e, Waveform::Square, 0.5f);
    // 441 samples are one period of 100 Hz, so each check falls at the same point of a cycle; the
    // magnitude is compared because the sign there does not matter.
    for (size_t i = 0; i < square.size(); i += 441)
        EXPECT_NEAR(std::abs(square[i]), 0.5f * e.At(float(i) / AudioClip::kSampleRate, 1.0f),
                    1e-3f)
            << i;
}

TEST(AudioSynth, SweepGlidesFromOnePitchToTheOther) {
    // This envelope holds full level throughout, so even the first and last tenths of a second can
    // be measured.
    const auto sweep = AudioSynth::Sweep(200, 800, 1.0f, {0, 0, 1, 0});
    // A tenth of a second makes each crossing worth 10 per second. The margin admits a straight
    // glide (mean 230 Hz here) as well as a geometric one (about 215 Hz).
    EXPECT_NEAR(CrossingsPerSecond(sweep, 0, 4410), 2 * 215, 40);
    EXPECT_NEAR(CrossingsPerSecond(sweep, 39690, 44100), 2 * 750, 60);
}

TEST(AudioSynth, NoiseIsRepeatableBySeedAndMixesClip) {
    EXPECT_EQ(AudioSynth::Noise(0.1f, {}, 9), AudioSynth::Noise(0.1f, {}, 9));
    EXPECT_NE(AudioSynth::Noise(0.1f, {}, 9), AudioSynth::Noise(0.1f, {}, 10));
    const std::vector<float> loud(10, 0.8f), short_(4, 0.5f);
    const auto mixed = AudioSynth::Mix(loud, short_);
    ASSERT_EQ(mixed.size(), 10u);
    // 0.8 + 0.5 is 1.3, which is clipped to 1; past the shorter input's four samples the longer
    // one is left unchanged.
    EXPECT_EQ(mixed[0], 1.0f);
    EXPECT_FLOAT_EQ(mixed[9], 0.8f);
    const auto joined = AudioSynth::Concat({AudioSynth::Silence(0.01f), loud});
    EXPECT_EQ(joined.size(), 441u + 10u);
    // Three square waves at full level would often add up well past the peak, so this shows that
    // the peak bounds the whole chord and not each note.
    EXPECT_LE(Peak(AudioSynth::Chord({261.6f, 329.6f, 392}, 0.3f, {}, Waveform::Square, 0.6f)),
              0.6f + 1e-5f);
}

TEST(AudioSource, WithNoDeviceItPlaysSilentlyForTheClipsLengthOnGameTime) {
    // The silent timing is only tested if no device is current here.
    ASSERT_EQ(AudioDevice::Current(), nullptr);
    Sourced s(0.25f);
    s.Frames(1);
    EXPECT_FALSE(s.source->isPlaying());
    s.source->Play();
    EXPECT_TRUE(s.source->isPlaying());
    s.Frames(2);
    EXPECT_TRUE(s.source->isPlaying());
    s.Frames(1);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, LoopsUntilStoppedAndPlaysOnStartWhenAsked) {
    Sourced looping(0.2f, true);
    // Set before the first frame, so that it is in place when the source starts; nothing here
    // calls Play.
    looping.source->playOnStart = true;
    // Ten frames are 1 s, five times the clip's length.
    looping.Frames(10);
    EXPECT_TRUE(looping.source->isPlaying());
    looping.source->Stop();
    EXPECT_FALSE(looping.source->isPlaying());

    Sourced empty(0.2f);
    empty.source->clip = nullptr;
    empty.source->Play();
    EXPECT_FALSE(empty.source->isPlaying());
}

TEST(AudioSource, SendsPlayStopAndMuteToTheDevice) {
    MockDevice device;
    {
        // The inner block ends the source first, then the device's use, and only then is the mock
        // destroyed.
        const slipway::testing::DeviceInUse deviceInUse{device};
        Sourced s(1.0f);
        s.source->volume = 0.5f;
        EXPECT_CALL(device, Play(s.source->clip, 0.5f, false)).WillOnce(Return(7));
        s.source->Play();
        // Muting reaches the device on the next frame as volume 0 for the same handle, not as a
        // stop.
        EXPECT_CALL(device, SetVolume(7, 0.0f));
        s.source->mute = true;
        s.Frames(1);
        EXPECT_TRUE(s.source->isPlaying()) << "muted is still playing";
        EXPECT_CALL(device, Stop(7));
        s.source->Stop();
        // gMock tries the newest expectation first, so from here on a further Stop with any handle
        // fails the test, including one made while the source is destroyed.
        EXPECT_CALL(device, Stop(_)).Times(0);
        s.source->Stop();
    }
}

TEST(AudioClip, AClipInPiecesIsMadeAPieceAtATimeAndTheRestWholeWhenItsSamplesAreRead) {
    int pieces = 0;
    // Each call appends one piece and returns true once the last has been made, here on the third
    // call.
    auto clip = AudioSynth::ClipInPieces("steps", [&](std::vector<float>& samples) {
        samples.push_back(static_cast<float>(++pieces));
        return pieces == 3;
    });
    EXPECT_FALSE(clip->MakePiece());
    EXPECT_EQ(pieces, 1);
    // Reading the samples makes the two remaining pieces at once.
    EXPECT_EQ(clip->samples(), (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(clip->MakePiece());  // complete: nothing more is made
    EXPECT_EQ(pieces, 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / AudioClip::kSampleRate);
}

TEST(AudioClip, ASoundMadeOnFirstPlayIsSynthesisedOnceAndOnlyWhenItPlays) {
    int made = 0;
    auto clip = AudioSynth::ClipOnFirstPlay("beep", [&] {
        ++made;
        return AudioSynth::Tone(440, 0.5f);
    });
    Sourced speaker(1);
    // Replaces the 1 s tone that the helper put in, so the timing below can only come from this
    // clip.
    speaker.source->clip = clip;
    speaker.Frames(3);
    EXPECT_EQ(made, 0);  // a scene holding the sound costs nothing
    speaker.source->Play();
    speaker.Frames(2);
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Six frames since Play are 0.6 s, past the made clip's 0.5 s but short of the replaced tone's
    // 1 s.
    speaker.Frames(4);
    EXPECT_FALSE(speaker.source->isPlaying());  // timed by the clip made on first play
    speaker.source->Play();
    speaker.Frames(2);
    EXPECT_EQ(made, 1);
}
