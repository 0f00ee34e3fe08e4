/*
 * Moves one clip's time on, collects the events passed on the way, and folds the running time back
 * into the clip for looping and ping-pong play.
 */
#include "engine/animation/AnimationState.h"

#include <utility>

void AnimationState::start() {
    playing_ = true;
    justStarted_ = true;
    passes_ = 0;
}

void AnimationState::stop() {
    playing_ = false;
    time = 0;
}

void AnimationState::advance(float seconds, std::vector<DueEvent>& due) {
    const bool fromStart = std::exchange(justStarted_, false);
    if (speed == 0) return;
    const float from = time;
    const float to = from + seconds * speed;

    for (const auto& event : clip_->events()) {
        // With a period of 2, going from 1.5 to 2.5 passes an event at 0.25 at the time 2.25, a
        // quarter second ago at speed 1. The start itself counts just after `start`, so an event
        // at 0 is not lost.
        const float at = lastPassing(event.time, to);
        if (at <= to && (at > from || (fromStart && at == from)))
            due.push_back({(to - at) / speed, event.callback});
    }

    if (repeats()) {
        passes_ += static_cast<int>(to / period());
        time = std::fmod(to, period());
    } else {
        passes_ = to >= length() ? 1 : 0;
        time = std::min(to, length());
    }
}

float AnimationState::lastPassing(float moment, float until) const {
    if (!repeats() || until < moment) return moment;
    return moment + std::floor((until - moment) / period()) * period();
}

float AnimationState::poseTime() const {
    if (!repeats() || time <= length()) return time;
    const float phase = std::fmod(time, period());
    // The way back of a ping-pong: with a length of 1, time 1.5 poses as 0.5.
    return phase <= length() ? phase : period() - phase;
}
