#pragma once

#include "core/ui/timers/TimerText.h"

/// Counts `duration` down on screen, raises `onCountFinish` and removes itself. The text stays.
class CountdownController : public TimerText {
public:
    explicit CountdownController(float duration = 0) : TimerText(TimeBase::Real), duration(duration) {}

    /// "01:05", or from an hour on "25:00:00".
    static std::string secondsToString(float time);

    float duration;
    Event<> onCountFinish;

    /// Starts over, as if `latency` seconds had passed already.
    void resetTime(float latency = 0) { currentTime = duration - latency; }
    /// For wiring to `onCountFinish`.
    void Destroy(Node* target) {
        if (target) target->destroy();
    }

private:
    std::string format(float time) const override { return secondsToString(time); }
    void firstFrame() override { begin(duration); }
    void update() override;

    /// The first frames, which may be long with the loading of a scene, are not counted.
    int jumpFrame_ = 2;
};
