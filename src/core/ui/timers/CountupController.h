#pragma once

#include "core/ui/timers/TimerText.h"

/// Shows the time that has passed. Its text stands still while the game is paused.
class CountupController : public TimerText {
public:
    CountupController() : TimerText(TimeBase::Scaled) { currentTime = 0; }

    /// "02:05"; whole hours are not shown.
    static std::string secondsToString(float time) {
        const SplitTime parts = split(time);
        return fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
    }

    /// Runs again, as if `latency` seconds had passed already.
    void resetTime(float latency = 0) {
        stop = false;
        currentTime = latency;
    }
    void stopCount() { stop = true; }

private:
    std::string format(float time) const override { return secondsToString(time); }
    void firstFrame() override { begin(0); }
    void update() override {
        if (!stop) currentTime += frameTime();
    }
};
