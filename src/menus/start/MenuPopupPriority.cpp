/*
 * Goes through a fixed chain of checks and acts on the first that passes. Only the last branch is
 * limited in time, by a timestamp kept in `StartSceneController` so that it outlasts a single
 * menu.
 */
#include "menus/start/MenuPopupPriority.h"

#include "menus/rewards/DailyRewardController.h"
#include "menus/rewards/SpinNotificationController.h"
#include "menus/shop/OpenChestPopupController.h"
#include "menus/start/StartSceneController.h"
#include "menus/start/StartScreenNotificationController.h"

namespace MenuPopupPriority {
namespace {

constexpr double kSecondsBetweenAttempts = 30;

}  // namespace

void apply() {
    if (DailyRewardController::isAvailable()) {
        DailyRewardController::ShowDailyReward();
    } else if (SpinNotificationController::isAvailable()) {
        // It shows once for each free spin, and holds the rest back until that spin is used.
        SpinNotificationController::show();
    } else if (OpenChestPopupController::IsAvailable()) {
        OpenChestPopupController::OpenChest();
    } else {
        attemptNotification();
    }
}

void attemptNotification() {
    double& lastAttempt = StartSceneController::lastNotificationTime;
    // After an attempt at 100, a call at 130 does nothing and one at 130.1 goes ahead.
    if (gameTime().realNow() - lastAttempt <= kSecondsBetweenAttempts) return;

    StartScreenNotificationController::ShowNotification();
    // Noted even if nothing was shown, so a fruitless attempt also uses up the interval.
    lastAttempt = gameTime().realNow();
}

}  // namespace MenuPopupPriority
