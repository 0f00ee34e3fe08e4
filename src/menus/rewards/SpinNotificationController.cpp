/*
 * Shows the popup when a free spin is ready and sets `SpinRewardPref::disablePopup`, which keeps
 * `show` quiet until `resetSpinTime` clears it.
 */
#include "menus/rewards/SpinNotificationController.h"

#include "core/scene/SceneManager.h"
#include "core/util/UniGOFunc.h"
#include "menus/rewards/SpinRewardPref.h"

bool SpinNotificationController::isAvailable() {
    return SpinRewardPref::isReady();
}

void SpinNotificationController::show() {
    if (SpinRewardPref::disablePopup || !isAvailable()) return;
    if (spinNotification) {
        spinNotification->popup->show();
    } else {
        spinNotification = UniGOFunc::InstantiatePopupAdsSize<SpinNotificationController>(kTemplate);
    }
    SpinRewardPref::disablePopup = true;
}

void SpinNotificationController::ButtonClicked() {
    // The first press sets the flag, so a second one does not call `SceneManager::spin` again.
    if (!std::exchange(clicked_, true)) SceneManager::spin();
}

void SpinNotificationController::close() {
    SpinRewardPref::disablePopup = true;
    popup->hide();
}
