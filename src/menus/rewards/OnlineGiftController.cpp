/*
 * Shows a cell for each timed gift and pays the next one when its wait is over or a video is
 * rewarded. Both ways go through collectNext(), then redraw the cells and update the gift buttons
 * found in the scene. A cell's countdown calls UpdateUI() as it finishes, so the popup refreshes
 * itself while open.
 */
#include "menus/rewards/OnlineGiftController.h"

#include "core/services/GlobalFunction.h"
#include "core/util/UniGOFunc.h"
#include "engine/scene/World.h"
#include "menus/rewards/OnlineGiftButtonController.h"
#include "menus/rewards/OnlineGiftItemController.h"
#include "menus/rewards/OnlineGiftList.h"
#include "menus/rewards/OnlineGiftPref.h"

namespace {

bool isGiftReady() {
    return OnlineGiftPref::timeLeft() <= 0;
}

void updateGiftButtons() {
    for (auto* button : world().findAll<OnlineGiftButtonController>()) button->UpdateUI();
}

}  // namespace

void OnlineGiftController::show() {
    if (!onlineGiftController)
        onlineGiftController = UniGOFunc::InstantiatePopupAdsSize<OnlineGiftController>(kTemplate);
    onlineGiftController->node().moveToLast();
    onlineGiftController->UpdateUI();
    onlineGiftController->popup->show();
}

void OnlineGiftController::CollectButton() {
    // Kept from before the collect, because collectNext() moves on to the next gift and resets the
    // time.
    const bool ready = isGiftReady();
    if (ready) collectNext();
    refresh(ready);
    updateGiftButtons();
}

void OnlineGiftController::FreeCollectButton() {
    GlobalFunction::itemVideoRewardAds(*this, [this] {
        if (!OnlineGiftPref::isGiftLeft()) return;
        collectNext();
        UpdateUI();
        updateGiftButtons();
    });
}

void OnlineGiftController::collectNext() {
    // Held in a local, since addGiftID() advances the stored index while the event belongs to the
    // cell just paid.
    const int gift = OnlineGiftPref::getGiftID();
    OnlineGiftList::applyReward(gift);
    OnlineGiftPref::addGiftID();
    OnlineGiftPref::resetOnlineGiftTime();
    items.at(gift)->onGranted();
}

void OnlineGiftController::refresh(bool freeButton) {
    for (int index = 0; index < std::ssize(items); ++index) refreshCell(index);
    collectButton->setActive(!freeButton && isGiftReady());
    freeCollectButton->setActive(freeButton && OnlineGiftPref::isGiftLeft());
}

void OnlineGiftController::refreshCell(int index) {
    OnlineGiftItemController& cell = *items[index];
    const int next = OnlineGiftPref::getGiftID();
    if (index > next) {
        cell.setUnCountdown(index);
    } else if (index == next && !isGiftReady()) {
        cell.setCountdown(OnlineGiftPref::timeLeft(), [this] { UpdateUI(); });
    } else {
        cell.setRewarded();
    }
    // Comes last, as each setter above puts the opacity back to full. With gift 2 next, cells 0
    // and 1 are ticked and dimmed, cells from 3 on show their time and are dimmed, and only cell 2
    // stays bright. Once no gift is left, none is dimmed.
    if (index != next && OnlineGiftPref::isGiftLeft()) cell.setDisable();
}
