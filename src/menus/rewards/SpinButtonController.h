#pragma once

#include "menus/rewards/ReadyButton.h"
#include "menus/rewards/SpinRewardPref.h"

/// The lucky wheel's button, which counts down to the next free spin.
class SpinButtonController : public ReadyButton {
    float secondsLeft() const override { return SpinRewardPref::timeLeft(); }
};
