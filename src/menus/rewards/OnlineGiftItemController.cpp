/*
 * Draws one gift's cell as a tick, a fixed time or a running countdown. Each of these starts from
 * reset(), so a cell can be redrawn at will, and setDisable() takes effect only when called after
 * them.
 */
#include "menus/rewards/OnlineGiftItemController.h"

#include "core/ui/timers/CountdownController.h"
#include "engine/draw/Text.h"
#include "engine/ui/Canvas.h"
#include "menus/rewards/OnlineGiftList.h"

namespace {

constexpr float kDimmed = 0.5f;

}  // namespace

void OnlineGiftItemController::setRewarded() {
    reset(true);
}

void OnlineGiftItemController::setDisable() {
    canvasGroup->alpha = kDimmed;
}

void OnlineGiftItemController::setUnCountdown(int itemID) {
    showTime(OnlineGiftList::packagesTime.at(itemID));
}

void OnlineGiftItemController::setCountdown(float duration, std::function<void()> onCompleted) {
    showTime(duration);
    auto& countdown = time->node().add<CountdownController>(duration);
    // Makes it count real seconds, whatever the game's time scale.
    countdown.useTimeScale = false;
    if (onCompleted) countdown.onCountFinish.add(*this, std::move(onCompleted));
}

void OnlineGiftItemController::showTime(float seconds) {
    reset(false);
    time->text = CountdownController::secondsToString(seconds);
}

void OnlineGiftItemController::reset(bool ticked) {
    // Without this, each redraw would add one more countdown to the node beside the old one.
    for (auto* countdown : time->node().findAllBelow<CountdownController>()) {
        countdown->stop = true;
        countdown->remove();
    }
    canvasGroup->alpha = 1;
    time->node().setActive(!ticked);
    tick->setActive(ticked);
}
