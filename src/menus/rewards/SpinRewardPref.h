#pragma once

#include "engine/base/GameTime.h"
#include "engine/base/PerRun.h"

/// The wait for the wheel's free spin, in real seconds. It starts anew at every launch.
class SpinRewardPref {
public:
    static constexpr float spinWaitTime = 1200;
    /// The player has been told of this free spin.
    static inline PerRun<bool> disablePopup = false;

    /// How long the present wait has lasted.
    static float getSpinTime() { return static_cast<float>(gameTime().realNow() - rootTimePoint); }
    /// 0 or less when the free spin is ready.
    static float timeLeft() { return spinWaitTime - getSpinTime(); }

    static bool isReady() { return timeLeft() <= 0; }

    static void resetSpinTime() {
        disablePopup = false;
        rootTimePoint = gameTime().realNow();
    }

private:
    static inline PerRun<double> rootTimePoint = 0;
};
