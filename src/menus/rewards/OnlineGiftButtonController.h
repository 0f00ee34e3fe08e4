#pragma once

#include "menus/rewards/ReadyButton.h"

/// The timed gift's button, which counts down to the next of the day's gifts.
class OnlineGiftButtonController : public ReadyButton {
public:
    void showOnlineGift();

private:
    std::optional<float> secondsLeft() const override;
};
