/*
 * Shows one character out of pictures placed in advance, and equips it if it is owned. `SetView`
 * switches pictures when the index changes and goes on to `UpdateUI`, which sets texts and buttons
 * by ownership; calling `UpdateUI` alone refreshes these when the shown character has just been
 * bought.
 */
#include "menus/selection/CharacterViewController.h"

#include "core/scene/SceneManager.h"
#include "engine/base/Letters.h"
#include "menus/shop/ShopCharacterAnimationImageController.h"

void CharacterViewController::SetView(int ArmorID) {
    if (ArmorID == LastArmorID_) return;
    // The index starts at -1, so the first view raises no `onChanged`.
    if (std::exchange(LastArmorID_, ArmorID) >= 0) onChanged();
    for (int i = 0; i < std::ssize(CharactersImage_); ++i)
        CharactersImage_[i]->node().setActive(i == ArmorID);
    UpdateUI(ArmorID);
}

void CharacterViewController::UpdateUI(int ArmorID) {
    const ShopArmorList::Armor& armor = ShopArmorList::armors().at(ArmorID);
    const bool owned = armor.isHasBought();
    title->text = upperCase(armor.name);
    facts.show(armor);
    unlockButtons.show(armor, !owned);
    trialButton->setActive(!owned && SelectionArguments::SinglePlayer);
    playButton->setActive(owned);
    if (owned) equip(ArmorID);
}

void CharacterViewController::equip(int Index) {
    if (SelectionArguments::SinglePlayer) {
        ShopArmorList::setCurrentArmor(Index);
    } else if (SelectionArguments::TwoPlayerSelectState == 0) {
        ShopArmorList::TwoPlayerArmorLeft.setValue(Index);
    } else {
        ShopArmorList::TwoPlayerArmorRight.setValue(Index);
    }
}

void CharacterViewController::whenCreated() {
    // The pictures are placed in catalogue order, because `SetView` matches their positions to
    // armor indices.
    for (const ShopArmorList::Armor& armor : ShopArmorList::armors())
        CharactersImage_.emplace_back(ShopCharacterAnimationImageController::place(armor, *AnimationImage));
}
