/*
 * Pays the first-play bonus and stores the day; the label shows the amount, or removes its own
 * node if today's bonus was already paid.
 */
#include "menus/rewards/FirstPlayButtonController.h"

#include "core/ui/wallet/Wallet.h"
#include "engine/draw/Text.h"
#include "menus/rewards/FirstPlayPref.h"

void FirstPlayButtonController::Reward() {
    wallet::earn(Currency::Coins, rewardCoin);
    FirstPlayPref::setTodayRewarded();
}

void FirstPlayButtonController::firstFrame() {
    if (FirstPlayPref::isTodayRewarded()) {
        node().setActive(false);  // Or it would be drawn once more.
        node().destroy();
    } else {
        CoinText->text = "+" + std::to_string(rewardCoin);
    }
}
