// RoutineTest.cpp: routines run to their first wait, wait on game time, stop, die with
// owner.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
// Steps coroutine routines through a real engine by hand and reads the trail they leave. Host's
// routines push a string into steps at each stage, so the vector's size and last entry tell how
// far a routine got. StartRoutine runs a routine at once to its first wait; after that only
// engine.Frame moves it on. The fixture gives each test its own engine and host.
struct Host : Component {
    std::vector<std::string> steps;
    Routine Waits(float seconds) {
        steps.push_back("begin");
        co_await WaitSeconds{seconds};
        steps.push_back("after wait");
        co_await WaitFrame{};
        steps.push_back("next frame");
    }
    Routine Fails() {
        co_await WaitFrame{};
        throw InvalidOperationError("routine failed");
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    Ref<Host> host = engine.CreateObject("host")->AddComponent<Host>();
};
}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitThenOnGameTime) {
    host->StartRoutine(host->Waits(0.5f));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
    for (int i = 0; i < 29; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(host->steps.size(), 1u);  // 29/60 s < 0.5 s
    // The 30th frame brings game time to the 0.5 s asked for, and the wait ends on reaching it.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(host->steps.size(), 2u);
    // WaitFrame holds the routine for one more frame, so the two steps never share a Frame call.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(host->steps.back(), "next frame");
    EXPECT_EQ(engine.routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, ZeroWaitResumesOnALaterFrameNotInsideTheCall) {
    host->StartRoutine(host->Waits(0));
    EXPECT_EQ(host->steps.size(), 1u);
    engine.Frame(0.01f);
    EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, StopOneStopAllAndDeathWithOwner) {
    auto a = host->StartRoutine(host->Waits(0.1f));
    // "begin" was pushed inside StartRoutine, before the stop, so one step stays on record.
    host->StopRoutine(a);
    engine.Frame(0.2f);
    EXPECT_EQ(host->steps.size(), 1u);
    host->StartRoutine(host->Waits(0.1f));
    host->StartRoutine(host->Waits(0.1f));
    host->StopAllRoutines();
    engine.Frame(0.2f);
    EXPECT_EQ(host->steps.size(), 3u);  // three "begin"s, nothing after
    host->StartRoutine(host->Waits(0.1f));
    engine.Destroy(host->sceneObjectRef());
    engine.Frame(0.2f);
    EXPECT_EQ(engine.routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, AnErrorEndsThatRoutineOnlyAndIsLogged) {
    LogCapture log;
    host->StartRoutine(host->Fails());
    host->StartRoutine(host->Waits(0.05f));
    // This frame resumes Fails, which throws, and also ends the 0.05 s wait; the second frame
    // takes Waits past its WaitFrame.
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_TRUE(log.Contains("InvalidOperationError"));
    EXPECT_EQ(host->steps.back(), "next frame");
}

TEST_F(RoutineTest, TheEngineSaysHowLongAFrontEndMaySleep) {
    EXPECT_EQ(engine.SecondsUntilDue(), std::numeric_limits<double>::infinity());  // nothing waits
    host->StartRoutine(host->Waits(2));
    EXPECT_NEAR(engine.SecondsUntilDue(), 2, 1e-6);
    engine.Frame(0.25f);
    EXPECT_NEAR(engine.SecondsUntilDue(), 1.75, 1e-6);
    // 0.25 + 7 * 0.25 = 2 s, so the long wait is over and the routine now stands at its WaitFrame.
    for (int i = 0; i < 7; ++i) engine.Frame(0.25f);
    EXPECT_EQ(engine.SecondsUntilDue(), 0);  // the wait for one frame is due at once
    engine.Frame(0.25f);
    EXPECT_EQ(engine.SecondsUntilDue(), std::numeric_limits<double>::infinity());
}
