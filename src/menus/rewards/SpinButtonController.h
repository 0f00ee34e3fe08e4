#pragma once

#include "menus/rewards/ReadyButton.h"

/// The lucky wheel's button, which counts down to the next free spin.
class SpinButtonController : public ReadyButton {
    std::optional<float> secondsLeft() const override;
};
