/*
 * Decides which ways to turn the wheel are on show and follows each spin to its end. A spin's
 * routine hides the buttons while `SpinController` owes a prize and then brings them back: the
 * free one if the wait is over, the video and coin ones if not. The wait itself lives in
 * `SpinRewardPref`, and the countdown's end leads back into `updateSpinButtons`.
 */
#include "menus/rewards/SpinRewardController.h"

#include "core/services/GlobalFunction.h"
#include "core/ui/wallet/Wallet.h"
#include "engine/animation/StateAnimator.h"
#include "engine/ui/Button.h"
#include "menus/rewards/SpinController.h"
#include "menus/rewards/SpinRewardPref.h"

namespace {

/// A popup over the wheel may take or pay coins at any time.
constexpr float kWalletCheckSeconds = 0.2f;

bool canAffordSpin() {
    return wallet::balance(Currency::Coins) >= SpinRewardController::spinCoin;
}

void setShown(const Node& button, bool shown) {
    button.get<StateAnimator>().set("show", shown);
}

}  // namespace

void SpinRewardController::freeSpin() {
    if (spin->isIdle()) start(turnWheelForFree());
}

void SpinRewardController::videoSpin() {
    if (!spin->isIdle() || !GlobalFunction::checkreadyvideoads()) return;
    GlobalFunction::itemVideoRewardAds(*this, [this] { start(turnWheel()); });
}

void SpinRewardController::coinSpin() {
    // Payment is tried last, so no coins leave the wallet while the wheel is busy.
    if (spin->isIdle() && canAffordSpin() && wallet::tryPay(Currency::Coins, spinCoin)) start(turnWheel());
}

Routine SpinRewardController::turnWheel() {
    spin->spin();
    updateSpinButtons();
    co_await until([this] { return spin->isIdle(); });
    updateSpinButtons();
}

Routine SpinRewardController::turnWheelForFree() {
    // The wait counts from the wheel's stop, or from the press for a player who leaves before that.
    SpinRewardPref::resetSpinTime();
    co_await turnWheel();
    // `turnWheel` has by now begun a countdown from the press, at about 1192 after a turn of 8
    // seconds; this puts it back to 1200.
    SpinRewardPref::resetSpinTime();
    newCountdown();
}

void SpinRewardController::updateSpinButtons() {
    const bool idle = spin->isIdle();
    const bool ready = SpinRewardPref::isReady();
    setShown(*freeSpinButton, idle && ready);
    setShown(*videoSpinButton, idle && !ready);
    setShown(*coinSpinButton, idle && !ready);
    greyCoinSpinWhileShort();
    // While the wheel turns during a wait, neither holds, and a copy already counting goes on
    // undisturbed.
    if (idle || ready) newCountdown();
}

void SpinRewardController::newCountdown() {
    if (SpinRewardPref::isReady()) return countdown_.drop();
    countdown_.restart(*countdownTemplate, SpinRewardPref::timeLeft())
        .onCountFinish.add(*this, &SpinRewardController::updateSpinButtons);
}

void SpinRewardController::firstFrame() {
    updateSpinButtons();
    callEvery(kWalletCheckSeconds, kWalletCheckSeconds, [this] { greyCoinSpinWhileShort(); });
}

void SpinRewardController::greyCoinSpinWhileShort() const {
    if (spin->isIdle()) Ref(coinSpinButton->findBelow<Button>())->interactable = canAffordSpin();
}
