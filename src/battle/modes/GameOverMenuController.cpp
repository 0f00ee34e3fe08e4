/*
 * Fills in and shows the menu at the end of a match, then lets a video double the match's coins.
 * setValue() keeps the bonus and the match's coins apart, because payDouble() pays out the second
 * alone and rebuilds the displayed total from both.
 */
#include "battle/modes/GameOverMenuController.h"

#include "core/scene/SoundController.h"
#include "core/services/GlobalFunction.h"
#include "core/services/MenuServices.h"
#include "core/ui/wallet/Wallet.h"
#include "core/util/UniversalFunc.h"
#include "engine/draw/Text.h"

namespace {

constexpr char kDoubledColor[] = "fdd800";

/// Returns what was paid.
int payFirstPlayBonus() {
    MenuServices* menus = MenuServices::provided();
    // Without menu services, or when today's bonus has been paid, the total simply gains 0.
    if (!menus || menus->isFirstPlayRewardedToday()) return 0;
    menus->rewardFirstPlay();
    return menus->firstPlayBonus();
}

}  // namespace

void GameOverMenuController::setValue(int score, int best, int coin) {
    FirstPlayCoin = payFirstPlayBonus();
    rewardedCoin = coin;
    node().setActive(true);

    valueOf("Score").text = std::to_string(score);
    valueOf("Best").text = std::to_string(std::max(score, best));
    valueOf("Coin").text = std::to_string(FirstPlayCoin + coin);
    X2Tranform->setActive(rewardedCoin > 0);

    // Equalling the best is not a new best: 40 against 40 brings neither the firework nor the
    // winning sound.
    const bool newBest = score > best;
    SoundController::play(newBest ? "win" : "thua");
    node().child("Firework").setActive(newBest);
}

void GameOverMenuController::DuplicateCoin() {
    GlobalFunction::itemVideoRewardAds(*this, [this] { payDouble(); });
}

void GameOverMenuController::ShareButton() {
    GlobalFunction::onePlayerShareScore();
}

void GameOverMenuController::firstFrame() {
    if (MenuServices* menus = MenuServices::provided()) {
        menus->showRateMe();
        menus->showCharacterOffer();
    }
}

Text& GameOverMenuController::valueOf(const std::string& line) const {
    return *node().child("Panel/Content/Param/" + line + "/Value").findBelow<Text>();
}

void GameOverMenuController::payDouble() {
    // Emptying the field as it is read means that a second callback finds 0 and pays nothing.
    const int coins = std::exchange(rewardedCoin, 0);
    if (coins <= 0) return;
    wallet::earn(Currency::Coins, coins);
    Text& total = valueOf("Coin");
    // The bonus is not doubled: with a bonus of 20 and 35 match coins, the line goes from 55 to
    // 90, and 35 are paid here.
    total.text = std::to_string(FirstPlayCoin + 2 * coins);
    total.color = UniversalFunc::parseColor(kDoubledColor);
    X2Tranform->setActive(false);
}
