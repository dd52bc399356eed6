#pragma once

#include "engine/time/TimeState.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class RoutineScheduler;

/// A frame routine: a C++20 coroutine returning `Routine`, started with `Component::StartRoutine`.
///
///     Routine Blink() {
///         while (true) {
///             light->SetEnabled(!light->enabled());
///             co_await WaitSeconds(0.5f);
///         }
///     }
///
/// A routine may `co_await` the waits below or another routine (which then runs to its end first).
/// It is stopped for good when its owner's entity is deactivated or destroyed.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait : uint8_t { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until };

    // Kept small: the frame walk reads the wait of every routine each frame, so the fields it tests sit
    // together at the front of the coroutine frame.
    struct promise_type {
        Wait wait = Wait::None;
        bool waitInEndOfFrame = false;
        float waitLength = 0;  // seconds
        int64_t waitFrame = 0; // frame in which the wait began
        union {
            double waitStart = 0; // of a timed wait: the scaled or unscaled time at which it began
            // Of an `Until` wait: its condition, which lives in the awaiter (that outlasts the suspension).
            const std::function<bool()>* until;
        };
        Handle child;  // the routine this one awaits
        Handle parent; // the routine awaiting this one

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle done) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        /// Records a wait of `kind` beginning now, at the time and frame of the running scheduler's clock
        /// (used by the awaitables). Writes only what the test of that kind of wait reads.
        void BeginWait(Wait kind, float length = 0) {
            wait = kind;
            if (kind == Wait::Until) until = nullptr;
            if (kind == Wait::EndOfFrame) resumption.reshaped = true;
            const TimeState* clock = resumption.clock;
            if (clock) waitFrame = clock->frameCount;
            if (kind == Wait::Seconds || kind == Wait::SecondsRealtime) {
                waitLength = length;
                waitStart = !clock ? 0 : kind == Wait::SecondsRealtime ? clock->unscaledTime : clock->time;
            }
        }
        /// Records a wait until `condition` holds; `condition` must outlast the suspension (an awaiter's
        /// member does).
        void BeginWaitUntil(const std::function<bool()>& condition) {
            BeginWait(Wait::Until);
            until = &condition;
        }

        // What the scheduler resuming a routine now shares with it (routines run on the main thread only,
        // and only from a scheduler).
        struct Resumption {
            const TimeState* clock; // null outside a resumption
            // Set when a routine awaits another, a routine ends, a wait for the end of the frame begins
            // or the scheduler's records change; while it stays clear the scheduler's view of the
            // resumed routine still holds.
            bool reshaped;
        };
        static inline Resumption resumption{};
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine from another routine runs it at once, until its end.
    bool await_ready() const noexcept { return done(); }
    Handle await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

/// Identifies a started routine for `StopRoutine`; empty when the routine did not start.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    float length;
    Routine::Wait kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept { routine.promise().BeginWait(kind, length); }
    void await_resume() const noexcept {}
};
} // namespace detail

/// Waits `seconds` of scaled time: resumes on the first frame whose scaled time since the wait began
/// is at least `seconds`; `seconds <= 0` resumes on the next frame. At a time scale of 0 it never ends.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    return {seconds, Routine::Wait::Seconds};
}
/// Waits `seconds` of unscaled time.
inline detail::WaitAwaiter WaitSecondsRealtime(float seconds) {
    return {seconds, Routine::Wait::SecondsRealtime};
}
/// Resumes in the next frame, after Update.
inline detail::WaitAwaiter NextFrame() {
    return {0, Routine::Wait::NextFrame};
}
/// Resumes at the end of this frame, after LateUpdate (the next frame's end when already there).
inline detail::WaitAwaiter EndOfFrame() {
    return {0, Routine::Wait::EndOfFrame};
}

/// Resumes on the first later frame on which `predicate` holds (checked once per frame, after Update).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().BeginWaitUntil(predicate); }
    void await_resume() const noexcept {}
};

/// Resumes on the first later frame on which `predicate` is false.
inline WaitUntil WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

} // namespace Engine
