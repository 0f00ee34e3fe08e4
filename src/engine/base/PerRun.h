#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// What a `PerRun` has in common: every one of them is put back to its first value when an engine starts, so
/// that a game started again in the same process (as the tests do) begins as a new process would, with only
/// what its profile holds.
class RunState {
public:
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    /// Puts every `PerRun` back to its first value. The engine calls it as it starts, before any thread.
    static void startAfresh();

    /// Whether a `PerRun` that is made and not yet gone lies in the `size` bytes from `begin`: asked of each
    /// static that the build defines, to find run state that a plain static would keep from run to run.
    static bool liesWithin(const void* begin, std::size_t size);

protected:
    RunState();
    ~RunState();

private:
    virtual void reset() = 0;

    RunState* next_;
    static inline constinit RunState* first_ = nullptr;
};

/// A value that lasts one run of the game: declared where a static would be
/// (`static inline PerRun<bool> initialized = false;`), and used as the value itself. It is made and used on
/// the thread that runs the engine.
template <class T, bool = std::is_class_v<T>>
class PerRun;

/// A class, whose members are reached as its own. A new run copies back what it was first made from.
template <class T>
class PerRun<T, true> : public T, RunState {
public:
    PerRun() = default;
    template <class... Arguments>
    explicit PerRun(Arguments&&... arguments)
        : T(arguments...), initial_(std::forward<Arguments>(arguments)...) {}
    using T::operator=;

private:
    void reset() override { static_cast<T&>(*this) = initial_; }

    T initial_;
};

/// A number, a flag or an enumerator.
template <class T>
class PerRun<T, false> : RunState {
public:
    PerRun(T initial = {}) : initial_(initial), value_(initial) {}
    PerRun& operator=(T value) {
        value_ = value;
        return *this;
    }
    PerRun& operator=(const PerRun& other) { return *this = other.value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }

private:
    void reset() override { value_ = initial_; }

    T initial_;
    T value_;
};
