/*
 * Runs a spin from the draw to the payout, with `owed_` as the record of an unpaid prize. `spin`
 * fills it and starts the engine; whichever comes first, the wheel's stop or the player's leaving,
 * empties it and pays, so one spin pays once.
 */
#include "menus/rewards/SpinController.h"

#include "engine/scene/World.h"
#include "menus/rewards/SpinItemViewController.h"

namespace {

/// The player looks at the wheel first, and then at the counters.
constexpr float kCountDelay = 0.5f;

}  // namespace

float SpinController::spin() {
    if (!isIdle()) return 0;
    owed_ = SpinEngine::getRandomIndex();
    const float duration = get<SpinEngine>().spinIndex(*owed_);
    scheduleTicks(duration);
    start(payWhenStopped());
    onSpinStarted();
    return duration;
}

void SpinController::applyReward(int index) {
    const Reward prize = Reward::at(kPrizes, index);
    prize.grant(kCountDelay);
    for (const Reward::Share& share : prize.shares())
        audioSource->playOneShot(share.kind == Reward::Kind::Coins ? CoinSound : ItemSound);
    callAfter(kCountDelay, [] {
        for (auto* view : world().findAll<SpinItemViewController>()) view->UpdateView();
    });
}

void SpinController::scheduleTicks(float duration) {
    audioSource->clip = Scrolling;
    for (int tick = 0; tick < kTicks; ++tick) {
        // Dividing by 24 spreads the 25 ticks over the whole curve, tick 12 at 0.5 and tick 24 at
        // 1; the clamp keeps each within the spin.
        const float when = SpinSoundCurve.evaluate(static_cast<float>(tick) / (kTicks - 1));
        callAfter(duration * std::clamp(when, 0.f, 1.f), [this] { audioSource->play(); });
    }
}

Routine SpinController::payWhenStopped() {
    co_await until([this] { return get<SpinEngine>().isSpinAvailable(); });
    // Empty if `payOnLeaving` has paid in the meantime.
    if (!owed_) co_return;
    const int index = *std::exchange(owed_, {});
    audioSource->stop();
    applyReward(index);
    onPrizeWon(index);
}

void SpinController::payOnLeaving() {
    if (owed_) kPrizes[*std::exchange(owed_, {})].grant();
}
