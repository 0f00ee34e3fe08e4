/*
 * Prepares the services of the run as the scene is created, then in the first frame shows the
 * score, opens a requested shop and lets `MenuPopupPriority` choose a popup. Shop requests arrive
 * through static flags, because they are made before this scene exists. The button handlers mostly
 * forward to the scene manager and the services.
 */
#include "menus/start/StartSceneController.h"

#include "core/achievements/OnlineTopAchievementPref.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/ShopChestList.h"
#include "core/prefs/GamePref.h"
#include "core/scene/BackgroundAudioController.h"
#include "core/scene/GameLanguage.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SoundController.h"
#include "core/services/BannerAdsVisibility.h"
#include "core/services/GlobalFunction.h"
#include "core/ui/wallet/CoinController.h"
#include "core/util/EscapeDetector.h"
#include "core/util/ExecuteOnMainThreadController.h"
#include "core/util/UniGOFunc.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Text.h"
#include "engine/scene/World.h"
#include "menus/settings/SoundButtonController.h"
#include "menus/shop/ShopCoinController.h"
#include "menus/start/MenuPopupPriority.h"
#include "menus/start/OnlineEntry.h"
#include "menus/start/StartScreenNotificationController.h"

namespace {

constexpr int kFrameRate = 60;

}  // namespace

void StartSceneController::whenCreated() {
    // All of this runs again on every return to the start scene, so whatever is called here has to
    // bear repetition. `InitNotification`, for one, returns at once the second time.
    SoundController::InitSound();
    if (auto* online = OnlineEntry::provided()) online->prepare();
    BackgroundAudioController::Init();
    BackgroundAudioController::i().EnableSound(true);
    OnlineTopAchievementPref::UpdateOnlineTopAchievement();
    // The catalogues are built, and ask for their prices, on first use.
    ShopArmorList::armors();
    ShopChestList::chests();
    // Comes before the first frame, so that a replacement queue has been requested by the time
    // `apply` may read the stored one.
    StartScreenNotificationController::InitNotification();
    BannerAdsVisibility::Init();

    // The detector sits on this node and so goes away with the scene.
    node().add<EscapeDetector>(EscapeDetector::kQuitOrder).onEscape.add([] { world().quit(); });
}

void StartSceneController::firstFrame() {
    screen().targetFrameRate = kFrameRate;
    score->text = fmt::format("{}: {}", GameLanguage::getText("SSBestScore"), GamePref::getScore());
    SoundButtonController::isSoundEnable();
    openShopAfterTrial();
    // Runs even if a shop has just been opened, so both can happen on one visit.
    MenuPopupPriority::apply();
    ExecuteOnMainThreadController::Init();
}

void StartSceneController::openShopAfterTrial() {
    // Both flags are cleared before either is tested, so a request is honoured once and cannot
    // reappear on a later visit.
    const bool weapons = std::exchange<bool>(showShopWeapon, false);
    const bool characters = std::exchange<bool>(showShopArmor, false);
    if (!weapons && !characters) return;

    if (!shopCoin) shopCoin = UniGOFunc::InstantiatePopup<ShopCoinController>(MenuServices::kShopTemplate);
    // Should both be set, the weapons win.
    shopCoin->show(static_cast<int>(weapons ? ShopTab::Weapons : ShopTab::Characters));
}

void StartSceneController::playButton() {
    SceneManager::SelectCharacter(true);
}

void StartSceneController::twoPlayerButton() {
    SceneManager::SelectCharacter(false);
}

void StartSceneController::onlinePlayButton() {
    OnlineEntry* online = OnlineEntry::provided();
    // Without online play the button does nothing.
    if (!online) return;

    if (online->isServerOpen()) {
        online->enterLobby();
    } else {
        online->showMaintenanceAlert();
    }
}

void StartSceneController::rateButton() {
    GlobalFunction::rateButton();
}

void StartSceneController::moreGameButton() {
    GlobalFunction::moreGameButton();
}

void StartSceneController::rankButton() {
    GlobalFunction::Rank();
}

void StartSceneController::shopCoinButton() {
    // Does nothing in a world that has no `CoinController`.
    if (auto* coins = world().find<CoinController>()) coins->showWeapons();
}

void StartSceneController::spinButton() {
    SceneManager::spin();
}
