/*
 * Hands each request on to the menu class that does the work, and keeps no state of its own. A
 * shop wanted at the start scene is not opened here but noted in two flags, which that scene reads
 * and clears.
 */
#include "menus/start/GameMenus.h"

#include "menus/offers/BuyArmorNotificationController.h"
#include "menus/rewards/FirstPlayButtonController.h"
#include "menus/rewards/FirstPlayPref.h"
#include "menus/rewards/RateMeController.h"
#include "menus/rewards/VideoRewardController.h"
#include "menus/shop/OpenChestPopupController.h"
#include "menus/shop/ShopCoinController.h"
#include "menus/start/StartSceneController.h"

void GameMenus::showShopTab(Node& shop, ShopTab tab) {
    // The tab's number is used as the index of the panel, so the order of `ShopTab` must match
    // that of `Panels`.
    shop.get<ShopCoinController>().show(static_cast<int>(tab));
}

void GameMenus::openShopAtStart(ShopTab tab) {
    // Both flags are written, so the latest request wins: Characters followed by Weapons leaves
    // only the weapons flag set.
    StartSceneController::showShopWeapon = tab == ShopTab::Weapons;
    StartSceneController::showShopArmor = tab == ShopTab::Characters;
}

void GameMenus::cancelShopAtStart() {
    // A request left standing would open the shop at the next start scene.
    StartSceneController::showShopWeapon = false;
    StartSceneController::showShopArmor = false;
}

void GameMenus::openChest(int chestIndex) {
    OpenChestPopupController::OpenChest(&ShopChestList::chests().at(chestIndex));
}

bool GameMenus::showRateMe() {
    return RateMeController::showRateMe();
}

void GameMenus::showCharacterOffer() {
    BuyArmorNotificationController::ShowEnoughCoinNotification();
}

int GameMenus::firstPlayBonus() const {
    return FirstPlayButtonController::rewardCoin;
}

bool GameMenus::isFirstPlayRewardedToday() const {
    return FirstPlayPref::isTodayRewarded();
}

void GameMenus::rewardFirstPlay() {
    FirstPlayButtonController::Reward();
}

void GameMenus::potentialVideoReward() {
    VideoRewardController::potentialVideoReward();
}
