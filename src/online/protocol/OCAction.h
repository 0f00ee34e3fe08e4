#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Component.h"

/// Ends a subscription. Calling it again, or after the list is gone, does nothing.
using Release = std::function<void()>;

/// Calls `action` if there is one, and leaves it empty.
inline void runOnce(std::function<void()>& action) {
    if (const auto taken = std::exchange(action, nullptr)) taken();
}

/// A callback that is called only while its owner exists, so it may capture the owner's `this`.
template <class... Args>
struct OCAction {
    Ref<const Object> obj;
    std::function<void(Args...)> action;

    void operator()(Args... args) const {
        if (obj) action(args...);
    }
};

/// Adds the callback to one of the controller's lists.
template <class Controller, class Callback, class... Args>
Release subscribe(Controller& controller, Event<Args...> Controller::*list, Callback callback) {
    const ListenerId id = (controller.*list).add(std::move(callback));
    return [controller = Ref(controller), list, id] {
        if (controller) (*controller.*list).remove(id);
    };
}
