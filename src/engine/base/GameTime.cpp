#include "engine/base/GameTime.h"

#include <algorithm>

void GameTime::beginFrame(float realSeconds) {
    realDelta_ = realSeconds;
    delta_ = std::min(realSeconds, kLongestFrame) * scale;
    realNow_ += realDelta_;
    now_ += delta_;
    unstepped_ += delta_;
    ++frame_;
}

bool GameTime::takeFixedStep() {
    // Rounding to the nearest step keeps 60 Hz frames at two steps each in spite of jitter.
    if (unstepped_ <= kFixedStep / 2) return false;
    unstepped_ -= kFixedStep;
    return true;
}
