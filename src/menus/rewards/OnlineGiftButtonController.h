#pragma once

#include "menus/rewards/OnlineGiftController.h"
#include "menus/rewards/OnlineGiftPref.h"
#include "menus/rewards/ReadyButton.h"

/// The timed gift's button, which counts down to the next of the day's gifts.
class OnlineGiftButtonController : public ReadyButton {
public:
    void showOnlineGift() { OnlineGiftController::show(); }

private:
    float secondsLeft() const override { return OnlineGiftPref::timeLeft(); }
};
