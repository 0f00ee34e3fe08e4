/*
 * Draws a character's card from the catalogue and the player's ownership, and lets the player try,
 * unlock or equip it. Coins, diamonds and unlocking videos lead to BuyWeapon(), which also equips
 * the character. Equipping goes through wear(), which redraws all the cards, as the one that loses
 * its mark is a different card.
 */
#include "menus/shop/ShopArmorItemController.h"

#include "core/scene/SceneManager.h"
#include "core/services/GlobalFunction.h"
#include "engine/scene/World.h"
#include "menus/shop/ShopCharacterAnimationImageController.h"
#include "menus/shop/ShopCoinController.h"

void ShopArmorItemController::buy() {
    if (unlock::buy(armor(), Currency::Coins)) BuyWeapon(armor());
}

void ShopArmorItemController::BuyDiamond() {
    if (unlock::buy(armor(), Currency::Diamonds)) BuyWeapon(armor());
}

void ShopArmorItemController::BuyVideoAds() {
    unlock::watchVideo(
        *this, armor(), [this] { UpdateUI(); }, [this] { BuyWeapon(armor()); });
}

void ShopArmorItemController::wear(const ShopArmorList::Armor& armorInfo) const {
    ShopArmorList::setCurrentArmor(armorInfo.index);
    UpdateUIAll();
    noteEquipmentChanged();
}

void ShopArmorItemController::trailButtonClicked() {
    // The index is copied now, so the callback reads nothing from the card once the video is over.
    GlobalFunction::itemVideoRewardAds(*this,
                                       [index = armor().index] { SceneManager::trialScene(0, index); });
}

void ShopArmorItemController::UpdateUI() {
    // The picture is made once; later redraws of the card keep it.
    if (AnimationImage && !AnimationImageController_)
        AnimationImageController_ = ShopCharacterAnimationImageController::place(armor(), *AnimationImage);

    const bool owned = armor().isHasBought();
    title->text = armor().name;
    infoGroup->setActive(true);
    facts.show(armor());
    unlockButtons.show(armor(), !owned);
    trialButton->setActive(!owned);
    // An owned character shows either this button or the mark of use, never both.
    equipButton->setActive(owned && !isEquipped());
    usingButton->setActive(isEquipped());
}

void ShopArmorItemController::UpdateUIAll() {
    for (ShopArmorItemController* card : world().findAll<ShopArmorItemController>()) card->UpdateUI();
}

void ShopArmorItemController::whenEnabled() {
    if (isEquipped()) start(setAtView());
    UpdateUI();
}

void ShopArmorItemController::BuyWeapon(const ShopArmorList::Armor& armorInfo) const {
    wear(armorInfo);
    ShopCoinController::ItemBuySound();
}
