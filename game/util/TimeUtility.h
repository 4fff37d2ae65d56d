// TimeUtility.h: the single component that runs the game's delays and intervals.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Ref.h"
#include "game/util/Timer.h"

namespace slipway {

/// Put one on an object of every scene that schedules delays. All timers run as routines on
/// `Instance`, so they end with its scene object. Scheduling without a live Instance throws
/// engine::NullReferenceError in the caller and schedules nothing.
class TimeUtility : public engine::Component {
public:
    /// The live TimeUtility, or absent (a destroyed one reads as absent).
    static engine::EngineInstance<TimeUtility> Instance;

    /// Becomes Instance, or destroys its own object when a live one already exists.
    void OnCreate() override;

    /// Calls `onTimerComplete` once, `time` seconds of game time later (never inside this call).
    static Timer Delay(float time, Timer::Callback onTimerComplete);
    /// Endless interval whose callback takes no index.
    static Timer Interval(float time, Timer::Callback onInterval, bool onStart);
    /// Endless interval; see Timer::IntervalProcess for the course of the calls.
    static Timer Interval(float time, Timer::IndexCallback onInterval, bool onStart);
    /// Counted interval: indexes 0..iterations, then it ends.
    static Timer Interval(float time, int32_t iterations, Timer::IndexCallback onInterval,
                          bool onStart);
    /// Stops every delay and interval that runs on Instance.
    static void StopAllDelays();  // NullReferenceError without a live Instance

private:
    static Timer Schedule(engine::Routine routine);
};

}  // namespace slipway
