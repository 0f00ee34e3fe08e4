#pragma once

#include <future>
#include <memory>
#include <system_error>
#include <type_traits>

/// Work handed to a thread of its own, and done on the spot where the system has no thread left to give, so
/// that nothing asked for is lost.
namespace tasks {

/// Starts `work` on a thread of its own, or, where no thread can be started, does it now and returns a future
/// that is ready. Either way the future holds what the work returned or threw, and dropping it waits for the
/// work, as `std::async`'s does.
template <class Work>
std::future<std::invoke_result_t<Work&>> start(Work work);

/// Throws what a thread's start throws when the system has none left to give, while threads are refused. Call
/// it just before starting one: the caller's way of going on without it is then what a refusal exercises.
void throwIfRefused();

/// While on, every thread that the engine starts fails to start. For tests.
void refuseThreads(bool refused);

template <class Work>
std::future<std::invoke_result_t<Work&>> start(Work work) {
    using Result = std::invoke_result_t<Work&>;
    // Held apart from the thread's copy, so that the work is still whole when its thread fails to start.
    const auto shared = std::make_shared<Work>(std::move(work));
    const auto run = [shared]() -> Result { return (*shared)(); };
    try {
        throwIfRefused();
        return std::async(std::launch::async, run);
    } catch (const std::system_error&) {
        std::packaged_task<Result()> here(run);
        std::future<Result> done = here.get_future();
        here();
        return done;
    }
}

}  // namespace tasks
