// Timer.h: the handle of one scheduled delay or interval, and the routines behind them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"

namespace slipway {

/// What `TimeUtility::Delay` and `Interval` hand back so that the caller can cancel the work.
/// Copies share the one routine: stopping any copy stops it.
class Timer {
public:
    using Callback = std::function<void()>;
    using IndexCallback = std::function<void(int32_t index)>;

    /// Stops this timer's routine on `TimeUtility::Instance`; a callback that has not run yet
    /// never runs. A finished or stopped timer, or one whose TimeUtility is gone, is left alone.
    void Stop() const;

    /// The routine handle this timer runs (set when it is scheduled, never cleared).
    void SetCoroutine(engine::RoutineHandle routine) { timer = std::move(routine); }
    const engine::RoutineHandle& GetTimer() const { return timer; }

    /// Routines cannot be rewound: always a NotSupportedError.
    [[noreturn]] void Reset() const;

    // Routine builders. They read nothing of a Timer, so they are static; a component starts
    // what they return, which runs to its first wait inside the start call.

    /// Waits `time` seconds, then calls `onTimerComplete` once.
    static engine::Routine TimerProcess(float time, Callback onTimerComplete);
    /// Calls `onInterval` with 0, 1, 2, ... one period apart, until stopped.
    /// `onStart` true: the call with 0 comes at once. `onStart` false: each call, from index 0,
    /// comes one period after the previous one (the first one period after the start).
    static engine::Routine IntervalProcess(float time, IndexCallback onInterval, bool onStart);
    /// As above with indexes 0..iterations (iterations + 1 calls over `iterations` periods),
    /// then ends by itself; a negative count makes no call. With `onStart` false every call,
    /// the first included, comes one period after the one before.
    static engine::Routine IntervalProcess(float time, int32_t iterations, IndexCallback onInterval,
                                           bool onStart);

    /// The routine this timer runs.
    engine::RoutineHandle timer;
};

}  // namespace slipway
