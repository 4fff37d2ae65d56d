// RoutineScheduler.h: runs started routines on the frame loop; each belongs to one component.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameClock;

class RoutineState {
public:
    Routine::Handle handle;
    std::weak_ptr<Component> owner;
    bool running = false;  // inside a resume: destroying the frame must wait
    bool stopRequested = false;
    bool IsFinished() const { return !handle || handle.done(); }
    ~RoutineState();
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameClock& clock) : clock_(clock) {}

    /// Starts `routine` for `owner` and runs it at once up to its first wait.
    RoutineHandle Start(std::shared_ptr<Component> owner, Routine routine);
    /// Stops one routine; a routine stopping itself ends at its next suspension.
    void Stop(const RoutineHandle& routine);
    /// Stops every routine of `owner`.
    void StopAll(const Component* owner);
    /// Resumes every routine whose wait is over. Called once per frame by the engine.
    void ResumeDue();
    /// The earliest game time at which a routine may resume: at most now when one waits for the
    /// next frame, infinity when none waits. A front end may sleep until then.
    double NextDue() const;
    /// Number of live routines (for tests and diagnostics).
    size_t LiveCount() const;

    const GameClock& clock() const { return clock_; }

private:
    void Step(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    const GameClock& clock_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
