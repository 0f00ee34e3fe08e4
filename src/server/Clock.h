#pragma once

#include <chrono>

namespace server {

using Milliseconds = std::chrono::milliseconds;

/// The server's time. Tests hand in a virtual one.
class Clock {
public:
    virtual ~Clock() = default;

    /// A positive time that never jumps.
    virtual Milliseconds now() const = 0;
    /// The local date.
    virtual std::chrono::local_days today() const = 0;
};

/// Reads the wall clock once and runs steadily from there, so that the timestamps of a restarted server carry
/// on from the last run's.
class SystemClock final : public Clock {
public:
    Milliseconds now() const override;
    std::chrono::local_days today() const override;

private:
    std::chrono::nanoseconds steadyToWall_ = std::chrono::system_clock::now().time_since_epoch() -
                                             std::chrono::steady_clock::now().time_since_epoch();
};

}  // namespace server
