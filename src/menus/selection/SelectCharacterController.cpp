/*
 * Turns the buttons into actions on the card nearest the strip's centre, looked up afresh on each
 * press. Purchases and unlocking videos end in BuyWeapon(), which redraws the strip and makes the
 * new character the choice. In a two-player game the scene serves twice: TwoPlayerSelectState is 0
 * while the left player chooses and 1 for the right.
 */
#include "menus/selection/SelectCharacterController.h"

#include "core/services/GlobalFunction.h"
#include "menus/selection/CharacterViewController.h"
#include "menus/selection/ScrollCharacterItemController.h"
#include "menus/selection/SelectCharacterScrollController.h"
#include "menus/shop/ShopCoinController.h"

namespace {

constexpr float kGlideBackSeconds = 0.2f;

}  // namespace

void SelectCharacterController::Play() {
    refreshView();  // This stores the centred character as the choice.
    if (!centred().isHasBought()) return;
    if (SinglePlayer) return SceneManager::playingScene();
    if (TwoPlayerSelectState == 1) return SceneManager::twoPlayer();

    // Changed only after refreshView(), since UpdateCenterView() picks the mark to move by this
    // state. From here on the left player's mark stays where it is.
    TwoPlayerSelectState = 1;
    ScrollView->SetCenter(ShopArmorList::TwoPlayerArmorLeft.getValue(), kGlideBackSeconds);
    onRightPlayersTurn();
}

void SelectCharacterController::Try() {
    ScrollView->stop();
    GlobalFunction::itemVideoRewardAds(*this, [this] { SceneManager::trialScene(0, centred().index); });
}

void SelectCharacterController::BuyCoin() {
    if (unlock::buy(centred(), Currency::Coins)) BuyWeapon(centred());
}

void SelectCharacterController::BuyDiamond() {
    if (unlock::buy(centred(), Currency::Diamonds)) BuyWeapon(centred());
}

void SelectCharacterController::BuyAds() {
    ScrollView->stop();
    unlock::watchVideo(
        *this, centred(), [this] { refreshView(); }, [this] { BuyWeapon(centred()); });
}

void SelectCharacterController::firstFrame() {
    // The state outlives a reload of the scene, so the right player's turn is announced again to
    // the new scene.
    if (!SinglePlayer && TwoPlayerSelectState == 1) onRightPlayersTurn();
}

const ShopArmorList::Armor& SelectCharacterController::centred() const {
    return ShopArmorList::armors().at(ScrollView->GetMostCenter());
}

void SelectCharacterController::BuyWeapon(const ShopArmorList::Armor& armorInfo) {
    ScrollView->stop();
    ScrollView->UpdateCenterView();
    ScrollView->CharacterView->UpdateUI(armorInfo.index);  // This stores it as the choice.
    ShopCoinController::ItemBuySound();
    // Takes the lock off the card that was just unlocked.
    for (const auto& card : ScrollView->Characters) card->UpdateUI();
}

void SelectCharacterController::refreshView() const {
    ScrollView->UpdateCenterView();
    ScrollView->CharacterView->UpdateUI(centred().index);
}
