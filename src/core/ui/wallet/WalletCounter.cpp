#include "core/ui/wallet/WalletCounter.h"

#include "core/ui/timers/TextValueCountTo.h"
#include "core/util/TweenAction.h"
#include "core/util/UniGOFunc.h"
#include "engine/base/GameTime.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/draw/Text.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kShakeDuration = 0.5f;
constexpr float kShakeReach = 8;

/// One jolt a frame for every counter: a screen may lay its own counter over one beneath it, and the two must
/// shake as one.
Vec2 jolt() {
    static PerRun<std::uint64_t> frame = 0;
    static PerRun<Vec2> offset;
    if (std::exchange<std::uint64_t>(frame, gameTime().frame()) != gameTime().frame()) {
        offset = {cosmeticRng().real(-kShakeReach, kShakeReach),
                  cosmeticRng().real(-kShakeReach, kShakeReach)};
    }
    return offset;
}

}  // namespace

void WalletCounter::updateAll(Currency currency, float delay, float duration) {
    for (WalletCounter* counter : world().findAll<WalletCounter>()) {
        if (counter->currency_ == currency) counter->updateUI(delay, duration);
    }
}

void WalletCounter::shakeAll(Currency currency) {
    for (WalletCounter* counter : world().findAll<WalletCounter>()) {
        if (counter->currency_ == currency) counter->shake();
    }
}

void WalletCounter::updateUI(float delay, float duration) {
    if (valueCount_) valueCount_->newValueTo(wallet::balance(currency_), duration, delay);
}

void WalletCounter::firstFrame() {
    showBalance();
    valueCount_ = textNumber().node().findOrAdd<TextValueCountTo>();
}

std::int64_t WalletCounter::showBalance() {
    // A count that was cut short by hiding the counter would go on to a balance that is out of date.
    if (valueCount_) valueCount_->stopCounting();
    const std::int64_t balance = wallet::balance(currency_);
    textNumber().text = std::to_string(balance);
    return balance;
}

void WalletCounter::shake() {
    UniGOFunc::removeAllComponent<TweenAction>(node());
    stopRoutines();
    start(shakeFromRest());
}

Routine WalletCounter::shakeFromRest() {
    co_await nextFrame();  // By then an interrupted shake has put the node back.
    const Ref<Node> shaken = shakenNode();
    const Vec2 rest = shaken->anchoredPosition();
    auto& tween = TweenAction::addTweenAction(
        node(), [shaken, rest](float) { shaken->setAnchoredPosition(rest + jolt()); }, {0, 1},
        kShakeDuration);
    tween.ignoreTimeScale(true).onDestroy = [shaken, rest] { shaken->setAnchoredPosition(rest); };
}

void WalletCounter::showShop(ShopTab tab) {
    MenuServices* menus = MenuServices::provided();
    const Canvas* canvas = UniGOFunc::uppderCanvas();
    if (!menus || !canvas) return;
    if (!shopCoin_) shopCoin_ = instantiate(MenuServices::kShopTemplate, &canvas->node());
    menus->showShopTab(*shopCoin_, tab);
}
