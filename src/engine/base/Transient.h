#pragma once

/// Run-time state of a component that a clone must not inherit: the copy starts afresh. It also lets a
/// component, which must be copyable, hold a class that is not: `Transient<std::unique_ptr<Voice>>`.
template <class T>
class Transient : public T {
public:
    using T::T;
    using T::operator=;

    Transient() = default;
    Transient(const Transient&) : T() {}
    Transient& operator=(const Transient&) = delete;
};
