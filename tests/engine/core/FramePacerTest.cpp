// FramePacerTest.cpp: a moving picture keeps the display's pace, a still one sleeps until
// an event or the next routine, and game time keeps up with real time across the sleeps.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"

using namespace engine;

namespace {
constexpr double kNothingDue = std::numeric_limits<double>::infinity();
constexpr double kFrame = FramePacer::kFrameSeconds;

struct Waiter : Component {
    double wokeAt = -1;
    Routine Wait(float seconds) {
        co_await WaitSeconds{seconds};
        wokeAt = engine().time();
    }
};
}  // namespace

TEST(FramePacer, SleepsOnlyOnceThePictureStandsStill) {
    struct Case {
        const char* what;
        bool changed;
        double due;
        bool background;
        FrameWait wait;  // after two such frames
    };
    for (const Case& c : {
             Case{"a moving picture", true, kNothingDue, false, {kFrame, false}},
             Case{
                 "still, nothing due", false, kNothingDue, false, {FramePacer::kLongestWait, true}},
             Case{"still, a routine due soon", false, 0.1, false, {0.1, true}},
             Case{"still, a routine due now", false, 0, false, {kFrame, false}},
             Case{"moving, in the background",
                  true,
                  kNothingDue,
                  true,
                  {FramePacer::kBackgroundFrameSeconds, false}},
             Case{"still, in the background",
                  false,
                  0.01,
                  true,
                  {FramePacer::kBackgroundFrameSeconds, true}},
         }) {
        FramePacer pacer;
        const FrameWait first = pacer.End(c.changed, c.due, c.background);
        EXPECT_FALSE(first.untilEvent) << c.what;  // one still frame is not enough
        EXPECT_EQ(pacer.End(c.changed, c.due, c.background), c.wait) << c.what;
    }
    FramePacer scripted(false);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(scripted.End(false, kNothingDue, false), (FrameWait{kFrame, false}));
}

TEST(FramePacer, APacerWithNoLongestWaitSleepsUntilAnEventOrTheNextRoutine) {
    for (const double due : {kNothingDue, 90.0}) {
        FramePacer page(true, kNothingDue);
        page.End(false, due, false);
        EXPECT_EQ(page.End(false, due, false), (FrameWait{due, true})) << due;
    }
}

TEST(FramePacer, TheTimeOfASleepPassesBeforeTheFrameThatAnswersTheEvent) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.Begin(0.3).still, 0);  // a hitch without a sleep stays one step
    EXPECT_DOUBLE_EQ(pacer.Begin(0.3).frame, 0.3);
    pacer.End(false, kNothingDue, false);
    pacer.End(false, kNothingDue, false);
    const FramePacer::Steps steps = pacer.Begin(0.2);  // woken by a key after 0.2 s
    EXPECT_DOUBLE_EQ(steps.still, 0.2 - kFrame);
    EXPECT_DOUBLE_EQ(steps.frame, kFrame);
    EXPECT_DOUBLE_EQ(pacer.Begin(0.02).still, 0);  // only the frame after a sleep is split
}

TEST(FramePacer, AStillGameSleepsMostOfTheTimeAndItsClockKeepsUpWithRealTime) {
    Engine engine;
    auto waiter = engine.CreateObject("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Wait(2.5f));
    FramePacer pacer;
    double real = 0, last = 0;
    int frames = 0;
    while (real < 5) {
        const FramePacer::Steps steps = pacer.Begin(real - last);
        last = real;
        if (steps.still > 0) engine.Frame(static_cast<float>(steps.still));
        engine.Frame(static_cast<float>(steps.frame));
        ++frames;
        real += pacer.End(false, engine.SecondsUntilDue(), false).seconds;  // no events come
    }
    EXPECT_NEAR(engine.time(), last, 1e-3);  // no step was cut short by the frame-time cap
    EXPECT_NEAR(waiter->wokeAt, 2.5, kFrame);
    EXPECT_LT(frames, 25);  // about three a second, not sixty
}
