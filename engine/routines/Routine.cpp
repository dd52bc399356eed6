/*
 * Links an awaiting routine with the one it awaits and passes control directly between them:
 * awaiting starts the child, and the child's end resumes its parent. A handle's frame is destroyed
 * with the Routine that owns it.
 */
#include "engine/routines/Routine.h"

#include "engine/log/Log.h"

#include <exception>

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::await_suspend(Handle parent) noexcept {
    promise_type::resumption.reshaped = true;
    parent.promise().child = handle_;
    handle_.promise().parent = parent;
    return handle_; // the awaited routine runs now, on this stack
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle done) noexcept {
    promise_type::resumption.reshaped = true;
    Handle parent = done.promise().parent;
    // With no parent, control returns to whoever resumed this routine.
    if (!parent) return std::noop_coroutine();
    parent.promise().child = {};
    parent.promise().wait = Wait::None;
    return parent; // the awaiting routine continues at once
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to learn its type. The exception stops here, so an awaiting parent continues as
        // after a normal end.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

} // namespace Engine
