#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/scene/Object.h"

[[noreturn]] void throwEmptyRef(const std::type_info& type);

/// A reference to a node or a component that reads as empty once its target is destroyed. Anything kept
/// across frames is a `Ref`, never a pointer. It is made from a reference or a pointer, and stands in for a
/// pointer; following an empty one throws, which is logged and costs only the current callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? target->id() : ObjectId{}) {}
    Ref(T& target) : id_(target.id()) {}
    Ref(const Ref& other) : id_(CloneScope::translate(other.id_)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : id_(other.id()) {}

    Ref& operator=(const Ref& other) {
        id_ = CloneScope::translate(other.id_);
        return *this;
    }

    T* get() const { return static_cast<T*>(Object::withId(id_)); }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throwEmptyRef(typeid(T));
        return *target;
    }

    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};
