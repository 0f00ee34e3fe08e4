#pragma once

#include <chrono>

/// Holds a loop to a frame rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float awaitNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame_ = Clock::now();
};
