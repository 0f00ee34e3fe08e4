#pragma once

#include <deque>
#include <functional>
#include <mutex>

/// Brings work from other threads to the main thread, first in, first out. A component holds one as a
/// `Transient<MainThreadQueue>` and drains it in its `update`.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    /// From any thread. An empty action is dropped. `Ref`s may be made, copied and followed only on the main
    /// thread, so an action from another thread must not capture one.
    void post(Action action);

    /// Runs the actions until none is left, also those posted meanwhile. An exception ends the drain and
    /// leaves the rest for the next one.
    void drain();
    /// The same, but an exception is reported and the drain goes on.
    void drainGuarded();

private:
    /// Empty when the queue is.
    Action take();

    std::mutex mutex_;
    std::deque<Action> actions_;
};
