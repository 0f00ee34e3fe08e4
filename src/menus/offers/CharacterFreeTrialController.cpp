/*
 * Opens a popup that presents a character and, once its video is rewarded, lends that character
 * and moves on to the playing scene. ShowNotification() sets Armor straight after creation,
 * because firstFrame() reads it.
 */
#include "menus/offers/CharacterFreeTrialController.h"

#include "core/scene/GameLanguage.h"
#include "core/scene/Popup.h"
#include "core/scene/SceneManager.h"
#include "core/services/GlobalFunction.h"
#include "core/util/UniGOFunc.h"

CharacterFreeTrialController& CharacterFreeTrialController::ShowNotification() {
    auto& trial = UniGOFunc::InstantiatePopupAdsSize<CharacterFreeTrialController>(kTemplate);
    const ShopArmorList::Armor* locked = randomLockedCharacter();
    // Armor must not stay null, as firstFrame() and lend() dereference it. back() needs a
    // catalogue that is not empty.
    trial.Armor = locked ? locked : &ShopArmorList::armors().back();
    return trial;
}

void CharacterFreeTrialController::ButtonClicked() {
    GlobalFunction::itemVideoRewardAds(*this, [this] { lend(); });
}

void CharacterFreeTrialController::firstFrame() {
    CharacterOffer::firstFrame();
    Title->text = GameLanguage::format("CharacterFreeTrialTitle", Armor->name);
}

void CharacterFreeTrialController::lend() {
    ++TrialCount;
    ShopArmorList::setWeaponTrial(Armor->index);
    popup->hide();
    SceneManager::playingScene();
}
