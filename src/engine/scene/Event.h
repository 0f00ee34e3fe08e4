#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"

/// Names one added listener, for `Event::remove`. 0 names none.
using ListenerId = std::uint64_t;

/// A list of listeners, raised by calling it. Content *wires* listeners, which a clone of the tree carries
/// along; rules *add* them at run time, and a clone starts without those. Wired ones are called first. A
/// listener may leave out the event's arguments, and is not called once its target or owner is gone. An added
/// listener is let go of, with all that it captured, as soon as its owner is destroyed, so that an event that
/// outlives scenes, such as a static one, keeps no listener of a scene that has gone.
template <class... Args>
class Event {
public:
    Event() = default;
    /// A copy holds no added listener, so it watches no owner.
    Event(const Event& other) : wired_(other.wired_) {}
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        wired_ = other.wired_;
        added_.clear();
        return *this;
    }

    /// Calls `handler` on `target` with `bound` and then the event's arguments: `wire(shop, &Shop::show, 2)`.
    /// The handler is a member function, or a lambda that takes the target first.
    template <std::derived_from<Object> Target, class Handler, class... Bound>
    Event& wire(Target& target, Handler handler, Bound... bound) {
        wired_.push_back({0, {}, bindTo(target, handler, bound...)});
        return *this;
    }

    /// A lambda may capture values and `Ref`s, but no pointer or reference: a clone could not follow those.
    template <class Callback>
    Event& wire(Callback callback) {
        wired_.push_back({0, {}, adapt(std::move(callback))});
        return *this;
    }

    /// Calls a member function of `owner`, or any lambda, for as long as `owner` exists.
    template <std::derived_from<Object> Owner, class Callback>
    ListenerId add(Owner& owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            added_.push_back({++lastId_, owner.id(), bindTo(owner, callback)});
        } else {
            added_.push_back({++lastId_, owner.id(), adapt(std::move(callback))});
        }
        if (!ownerWatch_) ownerWatch_ = std::make_shared<OwnerWatch>(*this);
        Object::watchDeparture(owner.id(), ownerWatch_);
        return lastId_;
    }

    /// For a listener that outlives the event.
    template <class Callback>
    ListenerId add(Callback callback) {
        added_.push_back({++lastId_, {}, adapt(std::move(callback))});
        return lastId_;
    }

    void remove(ListenerId id) {
        std::erase_if(added_, [id](const Listener& listener) { return listener.id == id; });
    }
    void removeOwnedBy(const Object& owner) {
        std::erase_if(added_, [&](const Listener& listener) { return listener.owner == owner.id(); });
    }
    void removeAdded() { added_.clear(); }
    /// Drops the wired listeners too.
    void clear() { *this = Event(); }

    bool hasListeners() const { return !wired_.empty() || !added_.empty(); }

    /// Calls the listeners present now; changes that they make to the list count from the next time.
    void operator()(Args... args) {
        if (!hasListeners()) return;
        std::vector<Listener> listeners = wired_;
        listeners.insert(listeners.end(), added_.begin(), added_.end());
        for (const Listener& listener : listeners) guarded([&] { listener.call(args...); });
    }

private:
    using Call = std::function<void(Args...)>;

    struct Listener {
        ListenerId id;
        ObjectId owner;
        Call call;
    };

    /// Lets go of the listeners of an owner that is destroyed. It lives as long as the event, so an owner
    /// destroyed after the event finds nothing to tell.
    class OwnerWatch : public DepartureWatch {
    public:
        explicit OwnerWatch(Event& event) : event_(event) {}
        void departed(ObjectId owner) override {
            std::erase_if(event_.added_,
                          [owner](const Listener& listener) { return listener.owner == owner; });
        }

    private:
        Event& event_;
    };

    template <class Callback>
    static Call adapt(Callback callback) {
        if constexpr (std::is_invocable_v<Callback&, Args...>) {
            return callback;
        } else {
            return [callback = std::move(callback)](Args...) mutable { callback(); };
        }
    }

    template <class Target, class Handler, class... Bound>
    static Call bindTo(Target& target, Handler handler, Bound... bound) {
        return [target = Ref<Target>(target), handler, bound...]([[maybe_unused]] Args... args) {
            if (!target) return;
            if constexpr (std::is_invocable_v<const Handler&, Target&, const Bound&..., Args...>) {
                std::invoke(handler, *target, bound..., args...);
            } else {
                std::invoke(handler, *target, bound...);
            }
        };
    }

    std::vector<Listener> wired_;
    std::vector<Listener> added_;
    ListenerId lastId_ = 0;
    std::shared_ptr<OwnerWatch> ownerWatch_;
};
