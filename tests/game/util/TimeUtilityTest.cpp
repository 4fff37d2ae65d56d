// TimeUtilityTest.cpp: delays and intervals on fixed 1/60 s frames, stopping, instances.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/util/TimeUtility.h"

namespace slipway {
namespace {

// Runs TimeUtility inside a real engine at fixed frames and checks the exact frame on which each
// callback comes. The fixture loads the first scene, whose TimeUtility becomes the static Instance
// that Delay and Interval schedule through. Tests then step time with Run and compare what Record
// noted with an expected list. Pending routines belong to that instance and end with its scene.
// Instance outlives a single test, so the fixture clears it before loading and again at the end.
constexpr float kFrame = 1 / 60.f;

// Two scenes, each with a TimeUtility on an object named "Timers".
std::vector<engine::SceneDefinition> TwoScenes() {
    // Both scenes use the same builder, so after a scene change there is again a TimeUtility to
    // take over as Instance.
    auto withTimers = [](engine::Engine& e) {
        e.CreateObject("Timers")->AddComponent<TimeUtility>();
    };
    return {{"First", withTimers}, {"Second", withTimers}};
}

class TimeUtilityTest : public ::testing::Test {
protected:
    TimeUtilityTest() : engine(TwoScenes()) {
        // Must come before the scene loads. With an Instance left from an earlier test, the new
        // TimeUtility would count as a second one and destroy its own object.
        TimeUtility::Instance = nullptr;
        engine.LoadSceneNow("First");
    }
    ~TimeUtilityTest() override { TimeUtility::Instance = nullptr; }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // Records each call of an interval as (index, frame it came on).
    Timer::IndexCallback Record() {
        // The callback holds a pointer to the fixture, and intervals that share it add to one list
        // in the order they are called.
        return [this](int32_t index) { calls.push_back({index, engine.clock().frameCount()}); };
    }

    struct Call {
        int32_t index;
        long long frame;
        bool operator==(const Call&) const = default;
    };
    engine::Engine engine;
    engine::LogCapture log;
    std::vector<Call> calls;
};

TEST_F(TimeUtilityTest, DelayRunsOnTheFirstFrameItIsDueAndNeverInsideTheCall) {
    struct Case {
        float time;
        long long frame;  // first frame with at least `time` of game time since the call
    };
    // Due times round up to whole frames: 0.11 s is 6.6 frames, so it runs on the 7th, and 0.8 s
    // is exactly 48. A delay of 0 still waits for the next frame.
    for (Case c : {Case{0, 1}, Case{0.11f, 7}, Case{0.8f, 48}, Case{1.5f, 90}}) {
        // The cases share one engine, so frames are counted from here and not from the start of
        // the test.
        const long long start = engine.clock().frameCount();
        long long calledOn = -1;
        int count = 0;
        TimeUtility::Delay(c.time, [&] {
            calledOn = engine.clock().frameCount() - start;
            ++count;
        });
        EXPECT_EQ(count, 0) << "called inside Delay(" << c.time << ")";
        // The extra 30 frames would expose a second call. They also make sure the callback has run
        // before the locals it refers to go out of scope.
        Run(static_cast<int>(c.frame) + 30);
        EXPECT_EQ(calledOn, c.frame) << "Delay(" << c.time << ")";
        EXPECT_EQ(count, 1) << "Delay(" << c.time << ")";
    }
}

TEST_F(TimeUtilityTest, StopBeforeTheDelayCancelsItAndStopAfterwardsDoesNothing) {
    int stopped = 0, ran = 0;
    Timer early = TimeUtility::Delay(0.5f, [&] { ++stopped; });
    Timer late = TimeUtility::Delay(0.1f, [&] { ++ran; });
    // Ten frames are about 0.17 s: past the 0.1 s delay but well before the 0.5 s one, so one
    // timer is finished and the other still waits.
    Run(10);
    early.Stop();
    early.Stop();  // twice is harmless
    Run(60);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(ran, 1);

    // Stopping a finished timer leaves later timers alone.
    TimeUtility::Delay(0.1f, [&] { ++ran; });
    // This handle's routine has already ended. The delay scheduled just before must still run,
    // which brings the count to 2.
    late.Stop();
    Timer{}.Stop();  // a timer that was never scheduled
    Run(10);
    EXPECT_EQ(ran, 2);
}

TEST_F(TimeUtilityTest, StopAllDelaysCancelsEveryPendingDelayAndInterval) {
    int delays = 0;
    TimeUtility::Delay(0.1f, [&] { ++delays; });
    TimeUtility::Delay(1.0f, [&] { ++delays; });
    TimeUtility::Interval(0.1f, Record(), true);
    TimeUtility::Interval(0.1f, 5, Record(), false);
    // Three frames are 0.05 s, so nothing timed is due yet and all four routines are still
    // pending.
    Run(3);
    TimeUtility::StopAllDelays();
    // Two seconds, long enough for even the 1 s delay to have run if it had survived.
    Run(120);
    EXPECT_EQ(delays, 0);
    EXPECT_EQ(calls, (std::vector<Call>{{0, 0}}));  // only the immediate call of the first interval
    // The routines are really gone, not merely kept from calling.
    EXPECT_EQ(engine.routines().LiveCount(), 0u);

    // The facility still works afterwards.
    TimeUtility::Delay(0, [&] { ++delays; });
    Run(1);
    EXPECT_EQ(delays, 1);
}

TEST_F(TimeUtilityTest, EndlessIntervalCallsWithRisingIndexesOnePeriodApartUntilStopped) {
    Timer timer = TimeUtility::Interval(0.1f, Record(), true);
    EXPECT_EQ(calls, (std::vector<Call>{{0, 0}})) << "index 0 comes inside the call";
    Run(30);
    // A period of 0.1 s is six frames, and the calls stay on exact multiples of six, so no
    // rounding error builds up over the run.
    EXPECT_EQ(calls, (std::vector<Call>{{0, 0}, {1, 6}, {2, 12}, {3, 18}, {4, 24}, {5, 30}}));
    timer.Stop();
    Run(30);
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(TimeUtilityTest, IntervalWithoutOnStartMakesItsFirstCallOnePeriodLaterWithIndexZero) {
    TimeUtility::Interval(0.1f, Record(), false);
    EXPECT_TRUE(calls.empty());
    Run(18);
    // Only the timing moves by one period; the numbering still starts at 0.
    EXPECT_EQ(calls, (std::vector<Call>{{0, 6}, {1, 12}, {2, 18}}));
}

TEST_F(TimeUtilityTest, IntervalWithoutIndexKeepsTheSameCourse) {
    std::vector<long long> frames;
    TimeUtility::Interval(
        0.1f, [&] { frames.push_back(engine.clock().frameCount()); }, true);
    Run(12);
    EXPECT_EQ(frames, (std::vector<long long>{0, 6, 12}));
}

// The count names the last index, not the number of calls: 3 gives the four calls 0 to 3, 0 gives
// one call, and a negative count gives none, even with onStart.
TEST_F(TimeUtilityTest, CountedIntervalCallsZeroToNThenEndsByItself) {
    struct Case {
        int32_t iterations;
        bool onStart;
        std::vector<Call> expected;
    };
    const std::vector<Case> cases = {
        {3, true, {{0, 0}, {1, 6}, {2, 12}, {3, 18}}},   {0, true, {{0, 0}}},  {-1, true, {}},
        {3, false, {{0, 6}, {1, 12}, {2, 18}, {3, 24}}}, {0, false, {{0, 6}}}, {-5, false, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        const long long start = engine.clock().frameCount();
        TimeUtility::Interval(
            0.1f, c.iterations,
            [&](int32_t index) {
                calls.push_back({index, engine.clock().frameCount() - start});
            },
            c.onStart);
        // The longest case ends on frame 24, so 60 frames also show that no call follows the last
        // one.
        Run(60);
        EXPECT_EQ(calls, c.expected) << "iterations " << c.iterations << ", onStart " << c.onStart;
        // Checked for negative counts too: no routine may stay behind, whether or not it ever made
        // a call.
        EXPECT_EQ(engine.routines().LiveCount(), 0u) << "iterations " << c.iterations;
    }
}

TEST_F(TimeUtilityTest, SchedulingWithoutALiveInstanceIsANullReferenceInTheCaller) {
    // Only the static reference is cleared; the scene's TimeUtility object still exists.
    // Scheduling depends on Instance alone.
    TimeUtility::Instance = nullptr;
    EXPECT_THROW(TimeUtility::Delay(0.1f, [] {}), engine::NullReferenceError);
    EXPECT_THROW(TimeUtility::Interval(
                     0.1f, [] {}, true),
                 engine::NullReferenceError);
    EXPECT_THROW(TimeUtility::Interval(0.1f, Record(), true), engine::NullReferenceError);
    EXPECT_THROW(TimeUtility::Interval(0.1f, 3, Record(), true), engine::NullReferenceError);
    EXPECT_THROW(TimeUtility::StopAllDelays(), engine::NullReferenceError);
    // The instance has to be checked before the immediate first call, or index 0 would be recorded
    // ahead of the exception.
    EXPECT_TRUE(calls.empty()) << "an immediate interval call ran without an Instance";
    EXPECT_EQ(engine.routines().LiveCount(), 0u);
}

TEST_F(TimeUtilityTest, AnAbsentOrFailingCallbackEndsItsOwnRoutineOnly) {
    TimeUtility::Delay(0, nullptr);  // nothing is called yet, so nothing fails yet
    EXPECT_FALSE(log.Contains("NullReferenceError"));
    // The typed empty callback selects the overload without an index. With onStart false, its
    // failure comes on a later frame and not inside this call.
    TimeUtility::Interval(0.1f, Timer::Callback{}, false);
    TimeUtility::Interval(
        0.1f,
        [](int32_t index) {
            // Index 0 is called inside Interval and must pass. Throwing at 1 puts the failure in a
            // frame, where it is logged and does not reach the test.
            if (index == 1) throw engine::InvalidOperationError("bump");
        },
        true);
    Timer survivor = TimeUtility::Interval(0.1f, Record(), true);
    Run(30);
    // One entry comes from the delay and one from the interval. An interval that went on after
    // failing would log again every six frames and push the count past 2.
    EXPECT_EQ(
        log.Count("NullReferenceError in TimeUtility on Timers.routine: timer callback is absent"),
        2);
    EXPECT_TRUE(log.Contains("InvalidOperationError"));
    // Indexes 0 to 5 on frames 0 to 30: the failures beside it cost this interval no call.
    EXPECT_EQ(calls.size(), 6u);
    EXPECT_EQ(engine.routines().LiveCount(), 1u);  // the recording interval alone goes on
}

TEST_F(TimeUtilityTest, ATimerCannotBeReset) {
    Timer timer = TimeUtility::Delay(0.1f, [] {});
    EXPECT_THROW(timer.Reset(), engine::NotSupportedError);
    EXPECT_FALSE(timer.GetTimer().expired()) << "the failed reset must not drop the routine";
}

TEST_F(TimeUtilityTest, ASecondTimeUtilityDestroysItsOwnObject) {
    engine::Ref<TimeUtility> first = TimeUtility::Instance;
    ASSERT_TRUE(first);
    auto extra = engine.CreateObject("Extra");
    extra->AddComponent<TimeUtility>();
    // The newcomer's object is gone once this frame has run.
    Run(1);
    EXPECT_FALSE(extra) << "the newcomer's object should be destroyed";
    EXPECT_TRUE(first) << "the first one must survive";
    // The newcomer must not have put itself in Instance before going, or scheduling would point at
    // a destroyed component.
    EXPECT_TRUE(TimeUtility::Instance == first);
}

TEST_F(TimeUtilityTest, UnloadingTheSceneDropsPendingCallbacksAndTheNextSceneTakesOver) {
    engine::Ref<TimeUtility> first = TimeUtility::Instance;
    int oldCalls = 0, newCalls = 0;
    Timer pending = TimeUtility::Delay(0.2f, [&] { ++oldCalls; });
    TimeUtility::Interval(0.1f, Record(), true);
    // Requested before any frame has run, so both routines are still pending when their scene
    // goes.
    engine.LoadScene("Second");
    // The delay was due after 12 frames. Running 60 shows that it was dropped and not just
    // postponed by the scene change.
    Run(60);
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(calls.size(), 1u);  // only the immediate call before the unload
    EXPECT_FALSE(first);
    ASSERT_TRUE(TimeUtility::Instance);
    // The new scene's TimeUtility could take the place only because the old one no longer counts
    // as alive.
    EXPECT_EQ(TimeUtility::Instance->sceneObject().scene()->name(), "Second");

    pending.Stop();  // its TimeUtility is gone: nothing to do
    TimeUtility::Delay(0.1f, [&] { ++newCalls; });
    // Exactly 0.1 s, so the delay has to run on the last of these frames, timed by the new scene's
    // instance.
    Run(6);
    EXPECT_EQ(newCalls, 1);
}

}  // namespace
}  // namespace slipway
