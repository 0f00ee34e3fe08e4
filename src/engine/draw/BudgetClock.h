#pragma once

#include <chrono>

#include "engine/base/Service.h"

/// What the drawing layer's budgets are read off: how long a frame may make glyphs on the spot, and how much
/// time it has to spare for the warm-up and the glyphs that others stand in for. In the game it is the steady
/// clock. Driven, it stands still until it is set or advanced, so that a test or a playtest gets the same
/// frames on any machine: work then takes no time on it, and what is made in the background is waited for at
/// the next frame rather than taken in whenever it happens to be ready.
class BudgetClock : public Service<BudgetClock> {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    explicit BudgetClock(bool driven) : driven_(driven) {}

    TimePoint now() const { return driven_ ? drivenNow_ : std::chrono::steady_clock::now(); }
    bool isDriven() const { return driven_; }

    /// Move a driven clock; the steady clock goes its own way.
    void set(TimePoint to) { drivenNow_ = to; }
    void advance(Duration by) { drivenNow_ += by; }

    /// Notes that a frame begins now: what it may spend is counted from here.
    void beginFrame() { frameBegun_ = now(); }
    TimePoint frameBegun() const { return frameBegun_; }

private:
    bool driven_;
    TimePoint drivenNow_{};
    TimePoint frameBegun_{};
};

inline BudgetClock& budgetClock() {
    return BudgetClock::current();
}
