// AnimationTest.cpp: keyframe sampling, playing clips by name, looping and stopping.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::RenderScene;

namespace {
// Plays a half-second clip on a live engine and checks the sampled transform, the clip's time and
// whether it still plays. Bump moves x from 0 to 2 and back while the scale grows from 1 to 3.
// Animated puts the clip on an object and runs one frame first, so Play meets a started component.
// Each further frame adds kFrame, and the expected values follow from the time played.
constexpr float kFrame = 0.1f;

AnimationClip Bump(bool loop = false) {
    AnimationClip clip;
    clip.name = "bump";
    clip.length = 0.5f;
    clip.loop = loop;
    clip.localPosition = {{0, {0, 0, 0}}, {0.25f, {2, 0, 0}}, {0.5f, {0, 0, 0}}};
    clip.localScale = {{0, {1, 1, 1}}, {0.5f, {3, 3, 1}}};
    return clip;
}

struct Animated {
    RenderScene scene;
    Ref<Animation> animation;
    Animated(AnimationClip clip) {
        animation = scene.engine.CreateObject("Animated")->AddComponent<Animation>();
        animation->AddClip(std::move(clip));
        scene.engine.Frame(kFrame);  // started
    }
    Vec3 position() const { return animation->transform().localPosition(); }
    Vec3 scale() const { return animation->transform().localScale(); }
};
}  // namespace

TEST(Animation, CurvesInterpolateLinearlyAndHoldTheirEnds) {
    const std::vector<Keyframe<float>> curve{{1, 10.0f}, {2, 20.0f}, {4, 0.0f}};
    // 1.5 is halfway from 10 to 20, giving 15, and 3 is halfway from 20 to 0, giving 10. Times 0
    // and 9 lie outside the keys and take the nearest end value.
    const std::pair<float, float> cases[] = {{0, 10}, {1, 10}, {1.5f, 15}, {2, 20},
                                             {3, 10}, {4, 0},  {9, 0}};
    for (auto [time, value] : cases) EXPECT_FLOAT_EQ(*Sample(curve, time), value) << "at " << time;
    // A curve without keys has no value to hold, so the result is empty.
    EXPECT_FALSE(Sample(std::vector<Keyframe<float>>{}, 1).has_value());
}

TEST(Animation, PlaysOnGameTimeAndStopsAtTheEndHoldingTheLastValues) {
    Animated a(Bump());
    ASSERT_TRUE(a.animation->Play("bump"));
    EXPECT_EQ(a.position(), (Vec3{0, 0, 0}));  // the start is applied at once
    EXPECT_TRUE(a.animation->IsPlaying("bump"));

    a.scene.engine.Frame(kFrame);
    // 0.1 s is 0.4 of the way to the key at 0.25 s: 0.4 * 2 = 0.8.
    EXPECT_NEAR(a.position().x, 0.8f, 1e-4f);
    a.scene.engine.Frame(kFrame);
    a.scene.engine.Frame(kFrame);
    EXPECT_NEAR(a.position().x, 1.6f, 1e-4f);  // on the way back from 2
    // At 0.3 s the scale is 0.3 / 0.5 = 0.6 of the way from 1 to 3, which is 2.2.
    EXPECT_NEAR(a.scale().x, 1 + 2 * 0.6f, 1e-4f);

    a.scene.engine.Frame(kFrame);
    a.scene.engine.Frame(kFrame);
    EXPECT_FALSE(a.animation->IsPlaying());
    // The scale shows that the end is held; the position could not, since it ends where it began.
    EXPECT_NEAR(a.scale().x, 3, 1e-5f);
    a.scene.engine.Frame(kFrame);
    EXPECT_NEAR(a.scale().x, 3, 1e-5f);
}

TEST(Animation, ALoopingClipWrapsAndKeepsPlaying) {
    Animated a(Bump(true));
    a.animation->Play("bump");
    for (int i = 0; i < 6; ++i) a.scene.engine.Frame(kFrame);  // 0.6 s: 0.1 s into the second turn
    EXPECT_TRUE(a.animation->IsPlaying("bump"));
    EXPECT_NEAR(a.position().x, 0.8f, 1e-3f);
}

TEST(Animation, PlayingAMissingClipWarnsAndChangesNothing) {
    Animated a(Bump());
    a.animation->Play("bump");
    // The capture starts after the first Play, so the warning found can only come from the missing
    // clip.
    LogCapture log;
    EXPECT_FALSE(a.animation->Play("die"));
    EXPECT_TRUE(log.Contains("die"));
    EXPECT_TRUE(a.animation->IsPlaying("bump"));
    EXPECT_FALSE(a.animation->IsPlaying("die"));
}

TEST(Animation, PlayingTheClipThatPlaysGoesOnWhileStopThenPlayRestarts) {
    Animated a(Bump());
    a.animation->Play("bump");
    a.scene.engine.Frame(kFrame);
    a.animation->Play("bump");
    // A restart would have put the time back to 0.
    EXPECT_NEAR(a.animation->time(), kFrame, 1e-5f);

    // Stopping a clip that is not playing leaves the current one alone.
    a.animation->Stop("other");
    EXPECT_TRUE(a.animation->IsPlaying());
    a.animation->Stop("bump");
    EXPECT_FALSE(a.animation->IsPlaying());
    a.animation->Play("bump");
    EXPECT_EQ(a.animation->time(), 0);
}

TEST(Animation, AddingAClipOfTheSameNameReplacesIt) {
    Animated a(Bump());
    AnimationClip other = Bump();
    // Only the length differs, 2 against 0.5, so it tells which of the two clips was kept.
    other.length = 2;
    a.animation->AddClip(other);
    ASSERT_EQ(a.animation->clips().size(), 1u);
    EXPECT_EQ(a.animation->clips()[0].length, 2);
}

TEST(Animation, PlayOnStartPlaysBeforeTheFirstFrame) {
    RenderScene scene;
    auto animation = scene.engine.CreateObject("Intro")->AddComponent<Animation>();
    animation->AddClip(Bump());
    animation->playOnStart = "bump";
    scene.engine.Frame(kFrame);
    EXPECT_TRUE(animation->IsPlaying("bump"));
    // The first frame both starts the clip and moves it on, so the time is already 0.1 s.
    EXPECT_NEAR(animation->time(), kFrame, 1e-5f);
}
