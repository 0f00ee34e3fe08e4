#pragma once

#include <chrono>
#include <optional>

#include "engine/base/Service.h"

/// The local date and time of day.
class WallClock : public Service<WallClock> {
public:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

    /// With a start the clock is virtual: it shows that moment plus the real time of the frames since.
    /// Without one it is the system's.
    explicit WallClock(std::optional<LocalTime> virtualStart) : virtualStart_(virtualStart) {}

    static LocalTime systemNow();

    LocalTime now() const;
    std::chrono::year_month_day today() const {
        return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(now()));
    }

    /// Sets the clock forward or back, as a user could.
    void shift(std::chrono::milliseconds by) { shift_ += by; }

private:
    std::optional<LocalTime> virtualStart_;
    std::chrono::milliseconds shift_{};
};

inline WallClock& wallClock() {
    return WallClock::current();
}
