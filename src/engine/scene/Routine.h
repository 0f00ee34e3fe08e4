#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/GameTime.h"

/// What a suspended routine waits for. Made by the functions at the end of this file.
struct Wait {
    enum class Phase { Update, EndOfFrame };

    Phase phase = Phase::Update;
    TimeBase base = TimeBase::Scaled;
    double deadline = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const {}
};

/// A procedure that waits across frames: a coroutine that a component runs with `Component::start`.
/// One routine may `co_await` another. Take arguments by value (nodes and components as `Ref`s), and never
/// make a capturing lambda a routine: its captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) const {
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names one started routine or delayed call, for `Component::stop`. 0 names none.
using TaskId = std::uint64_t;

/// Every wait for time lasts at least until the next frame.
inline Wait seconds(float duration, TimeBase base = TimeBase::Scaled) {
    return {.base = base, .deadline = gameTime().now(base) + duration};
}

inline Wait realSeconds(float duration) {
    return seconds(duration, TimeBase::Real);
}

inline Wait nextFrame() {
    return {};
}

/// After this frame is drawn, before its destructions.
inline Wait endOfFrame() {
    return {.phase = Wait::Phase::EndOfFrame};
}

/// Tests the condition at once and then once a frame. Let the lambda capture by reference (`[&]` or
/// `[this]`): the waiting routine keeps its variables alive.
Routine until(std::function<bool()> condition);
