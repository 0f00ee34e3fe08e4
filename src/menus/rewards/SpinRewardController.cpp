#include "menus/rewards/SpinRewardController.h"

#include "core/services/GlobalFunction.h"
#include "core/ui/timers/CountdownController.h"
#include "core/ui/wallet/Wallet.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "menus/rewards/SpinController.h"
#include "menus/rewards/SpinRewardPref.h"

namespace {

bool isFreeSpinReady() {
    return SpinRewardPref::timeLeft() <= 0;
}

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
    SpinRewardPref::resetSpinTime();
    newCountdown();
}

void SpinRewardController::updateSpinButtons() {
    const bool idle = spin->isIdle();
    const bool ready = isFreeSpinReady();
    setShown(*freeSpinButton, idle && ready);
    setShown(*videoSpinButton, idle && !ready);
    setShown(*coinSpinButton, idle && !ready);
    if (idle) Ref(coinSpinButton->findBelow<Button>())->interactable = canAffordSpin();
    if (idle || ready) newCountdown();
}

void SpinRewardController::newCountdown() {
    dropCountdown();
    if (isFreeSpinReady()) return;
    const Node& original = countdownTemplate->node();
    auto& countdown = instantiate(*countdownTemplate, original.parent());
    countdown.duration = SpinRewardPref::timeLeft();
    countdown.useTimeScale = false;
    countdown.onCountFinish.add(*this, &SpinRewardController::updateSpinButtons);
    countdown_ = countdown.node();
    countdown_->setSiblingIndex(original.siblingIndex());
    countdown_->setActive(true);
}

void SpinRewardController::dropCountdown() {
    if (!countdown_) return;
    countdown_->setActive(false);
    countdown_->destroy();
}
