// TimeUtility.cpp: the single-instance rule and the scheduling operations.
#include "game/util/TimeUtility.h"

#include <utility>

#include "game/util/SingleInstance.h"

namespace slipway {

engine::EngineInstance<TimeUtility> TimeUtility::Instance;

// The newcomer yields: timers keep running on the first one.
void TimeUtility::OnCreate() { ClaimSingleInstance(Instance, *this); }

Timer TimeUtility::Schedule(engine::Routine routine) {
    Timer timer;
    // Reading an absent Instance throws here, before anything is scheduled.
    timer.SetCoroutine(Instance->StartRoutine(std::move(routine)));
    return timer;
}

Timer TimeUtility::Delay(float time, Timer::Callback onTimerComplete) {
    return Schedule(Timer::TimerProcess(time, std::move(onTimerComplete)));
}

Timer TimeUtility::Interval(float time, Timer::Callback onInterval, bool onStart) {
    Timer::IndexCallback dropIndex;
    if (onInterval) dropIndex = [onInterval = std::move(onInterval)](int32_t) { onInterval(); };
    return Interval(time, std::move(dropIndex), onStart);
}

Timer TimeUtility::Interval(float time, Timer::IndexCallback onInterval, bool onStart) {
    return Schedule(Timer::IntervalProcess(time, std::move(onInterval), onStart));
}

Timer TimeUtility::Interval(float time, int32_t iterations, Timer::IndexCallback onInterval,
                            bool onStart) {
    return Schedule(Timer::IntervalProcess(time, iterations, std::move(onInterval), onStart));
}

void TimeUtility::StopAllDelays() { Instance->StopAllRoutines(); }

}  // namespace slipway
