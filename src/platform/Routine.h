#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace bd {

// What a suspended routine waits for before the engine resumes it.
enum class RoutineWait { None, NextFrame, Seconds, EndOfFrame };

// A resumable routine: a C++20 coroutine that the engine steps once per frame. Components start
// routines with Component::StartRoutine and write them as `co_await NextFrame{}` and friends.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double seconds = 0;  // for RoutineWait::Seconds: how long, counted from suspension

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    RoutineWait Wait() const { return handle_ ? handle_.promise().wait : RoutineWait::None; }
    double WaitSeconds() const { return handle_ ? handle_.promise().seconds : 0; }
    void Resume() {
        if (!Done()) handle_.resume();
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct RoutineAwait {
    RoutineWait wait;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = wait;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame, after the updates.
struct NextFrame : detail::RoutineAwait {
    NextFrame() : RoutineAwait{RoutineWait::NextFrame, 0} {}
};
// Resume once this many seconds of game time have passed (stalls while the time scale is 0).
struct WaitForSeconds : detail::RoutineAwait {
    explicit WaitForSeconds(double s) : RoutineAwait{RoutineWait::Seconds, s} {}
};
// Resume at the end of this frame, after drawing.
struct EndOfFrame : detail::RoutineAwait {
    EndOfFrame() : RoutineAwait{RoutineWait::EndOfFrame, 0} {}
};

}  // namespace bd
