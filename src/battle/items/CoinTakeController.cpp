/*
 * Pays the coin out and starts its show, all on the first frame. The wallet and the battle's total
 * are raised before the counter is looked for, so the payment does not depend on there being one.
 */
#include "battle/items/CoinTakeController.h"

#include "battle/modes/PlayingSceneController.h"
#include "core/prefs/GamePref.h"
#include "core/ui/wallet/CoinController.h"
#include "engine/animation/Tween.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/World.h"

namespace {

constexpr float kGrowSeconds = 0.1f;
constexpr float kHoverSeconds = 0.7f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kLifetime = kHoverSeconds + kFlightSeconds;

}  // namespace

void CoinTakeController::firstFrame() {
    node().child("number").get<Text>().text = std::to_string(cost);
    GamePref::addCoin(cost);
    if (PlayingSceneController::instance) PlayingSceneController::instance->collectedCoin += cost;

    node().setScale(0);
    tween::scaleTo(node(), {1, 1}, {.duration = kGrowSeconds});
    if (auto* counter = world().find<CoinController>()) {
        const Vec2 emblem = counter->node().findBelow<Image>()->node().worldPosition();
        // The flight starts after 0.7 seconds and takes 0.7 more, so it ends at 1.4. That is
        // `kLifetime`, which the counter and the node's destruction are given too; change the
        // parts and all three stay in step.
        tween::moveTo(node(), emblem, {.duration = kFlightSeconds, .delay = kHoverSeconds});
        counter->addCoin(cost, kLifetime);
    }
    node().destroy(kLifetime);
}
