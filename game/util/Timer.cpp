// Timer.cpp: the delay and interval routines, and stopping a timer.
#include "game/util/Timer.h"

#include "engine/core/Errors.h"
#include "engine/core/RoutineScheduler.h"
#include "game/util/TimeUtility.h"

namespace slipway {
namespace {

// A callback that went missing is the routine's fault, reported inside it like any other error.
template <class F>
const F& Present(const F& callback) {
    if (!callback) throw engine::NullReferenceError("timer callback is absent");
    return callback;
}

}  // namespace

void Timer::Stop() const {
    auto state = timer.lock();
    if (!state || state->IsFinished()) return;
    // A routine only runs on Instance; with no live Instance it has already died with its owner.
    if (TimeUtility::Instance) TimeUtility::Instance->StopRoutine(timer);
}

void Timer::Reset() const { throw engine::NotSupportedError("a timer routine cannot be reset"); }

engine::Routine Timer::TimerProcess(float time, Callback onTimerComplete) {
    co_await engine::WaitSeconds{time};
    Present(onTimerComplete)();
}

engine::Routine Timer::IntervalProcess(float time, IndexCallback onInterval, bool onStart) {
    if (!onStart) co_await engine::WaitSeconds{time};
    for (int32_t index = 0;; ++index) {
        Present(onInterval)(index);
        co_await engine::WaitSeconds{time};
    }
}

engine::Routine Timer::IntervalProcess(float time, int32_t iterations, IndexCallback onInterval,
                                       bool onStart) {
    if (iterations < 0) co_return;
    if (!onStart) co_await engine::WaitSeconds{time};
    for (int32_t index = 0;; ++index) {
        Present(onInterval)(index);
        if (index >= iterations) co_return;
        co_await engine::WaitSeconds{time};
    }
}

}  // namespace slipway
