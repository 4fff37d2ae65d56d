// RoutineScheduler.cpp: starting, resuming and stopping routines; errors end one routine only.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameClock.h"
#include "engine/core/HandlerGuard.h"

namespace engine {

// Runs coroutines on game time. Start takes the frame out of the Routine and steps it at once;
// each wait then leaves a RoutineWait in the promise, which ResumeDue compares with the clock
// before stepping again. RoutineState owns the frame, and Finish empties the handle so that this
// destructor can't destroy it a second time. Finished entries stay in routines_ until ResumeDue
// erases them.
RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    const GameClock& clock = p.scheduler->clock();
    // A small tolerance so that 48 frames of 1/60 s count as 0.8 s.
    p.wait = {clock.time() + seconds - 1e-7, clock.frameCount()};
}

void WaitFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    // Time 0 has already passed, so the frame count alone holds the routine back.
    p.wait = {0, p.scheduler->clock().frameCount()};
}

RoutineHandle RoutineScheduler::Start(std::shared_ptr<Component> owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = owner;
    // An empty routine is never listed, so the weak handle returned here expires at once.
    if (!state->handle) return state;
    // Must come before Step: the waits read the clock through this pointer.
    state->handle.promise().scheduler = this;
    routines_.push_back(state);
    Step(state);
    return state;
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineState>& state) {
    // While this is set, Stop and StopAll only leave a request, because destroying a frame that is
    // executing is undefined behaviour.
    state->running = true;
    state->handle.resume();
    state->running = false;
    auto& promise = state->handle.promise();
    if (promise.error) {
        // Moved out first, since Finish destroys the promise that holds it.
        auto error = std::exchange(promise.error, nullptr);
        auto owner = state->owner.lock();
        ReportHandlerError(error, owner ? owner->DescribeForLog() : std::string("routine"),
                           "routine");
        Finish(*state);
    } else if (state->stopRequested || state->handle.done()) {
        Finish(*state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.handle) state.handle.destroy();
    state.handle = {};
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    auto state = routine.lock();
    if (!state || !state->handle) return;
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& state : routines_) {
        if (!state->handle) continue;
        if (state->owner.lock().get() != owner) continue;
        if (state->running)
            state->stopRequested = true;
        else
            Finish(*state);
    }
}

void RoutineScheduler::ResumeDue() {
    const double now = clock_.time();
    const long long frame = clock_.frameCount();
    // Snapshot: routines started during this pass first run their own first step only.
    auto snapshot = routines_;
    for (auto& state : snapshot) {
        // An earlier routine in this pass may have stopped this one; the snapshot keeps its state
        // alive, but with an empty handle.
        if (!state->handle || state->handle.done()) continue;
        auto owner = state->owner.lock();
        if (!owner || owner->IsDestroyed()) {
            Finish(*state);
            continue;
        }
        const RoutineWait& w = state->handle.promise().wait;
        // Both tests must pass: WaitSeconds(0) begun in frame 10 is due by time at once, yet
        // resumes in frame 11 at the earliest.
        if (frame <= w.afterFrame || now < w.resumeAt) continue;
        Step(state);
    }
    std::erase_if(routines_, [](const auto& s) { return !s->handle; });
}

double RoutineScheduler::NextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& state : routines_)
        if (state->handle && !state->handle.done())
            due = std::min(due, state->handle.promise().wait.resumeAt);
    return due;
}

size_t RoutineScheduler::LiveCount() const {
    // Stopped routines not yet erased have no handle and aren't counted.
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const auto& s) { return s->handle && !s->handle.done(); });
}

}  // namespace engine
