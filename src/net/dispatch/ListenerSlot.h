#pragma once

#include <mutex>

namespace socketplugin {

/// Holds one listener, or none, between the thread that sets it and the network thread that calls it.
template <class Listener>
class ListenerSlot {
public:
    /// Waits for a call in progress, so the old listener may be destroyed as soon as this returns. Do not
    /// hold a lock that the listener takes.
    void set(Listener* listener) {
        const std::scoped_lock lock(mutex_);
        listener_ = listener;
    }

    template <class Operation, class... Arguments>
    void call(Operation operation, const Arguments&... arguments) {
        const std::scoped_lock lock(mutex_);
        try {
            if (listener_) (listener_->*operation)(arguments...);
        } catch (...) {
            // A listener's failure costs it this message, and must not end the network thread.
        }
    }

private:
    std::recursive_mutex mutex_;  // A listener may replace itself.
    Listener* listener_ = nullptr;
};

}  // namespace socketplugin
