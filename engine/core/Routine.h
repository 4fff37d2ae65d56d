// Routine.h: resumable routines on a component, as C++20 coroutines waiting on game time.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

class RoutineScheduler;

/// What a suspended routine waits for.
struct RoutineWait {
    double resumeAt = 0;       // game time at which it may resume
    long long afterFrame = 0;  // it never resumes in the frame it suspended in
};

/// The coroutine type: `Routine Fade() { co_await WaitSeconds(1); ... }`.
/// A routine does nothing until a component starts it; it then runs up to its first wait.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;             // deleted on purpose: one owner per frame
    Routine& operator=(const Routine&) = delete;  // deleted on purpose
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Waits `seconds` of game time; resumes on the first later frame at which they have passed.
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// A started routine; stopping it destroys its frame, so its pending work never runs.
class RoutineState;
using RoutineHandle = std::weak_ptr<RoutineState>;

}  // namespace engine
