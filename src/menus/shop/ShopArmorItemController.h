#pragma once

#include "core/catalogue/CharacterUnlock.h"
#include "menus/shop/CharacterFacts.h"
#include "menus/shop/ShopCard.h"

class ShopCharacterAnimationImageController;

/// The shop's card of the character whose index is the card's place among its siblings.
class ShopArmorItemController : public ShopCard {
public:
    Ref<Text> title;
    /// Optional: the holder of the animated picture.
    Ref<Node> AnimationImage;
    /// Holds the facts.
    Ref<Node> infoGroup;
    CharacterFacts facts;
    UnlockButtons unlockButtons;
    Ref<Node> trialButton;
    Ref<Node> equipButton;
    /// The mark of the equipped character.
    Ref<Node> usingButton;

    void buy();
    void BuyDiamond();
    void BuyVideoAds();
    void equip() { wear(armor()); }
    /// A trial match, after a rewarded video.
    void trailButtonClicked();

    void UpdateUI();
    static void UpdateUIAll();

private:
    void whenEnabled() override;

    /// What follows each way of unlocking.
    void BuyWeapon(const ShopArmorList::Armor& armorInfo) const;
    void wear(const ShopArmorList::Armor& armorInfo) const;
    const ShopArmorList::Armor& armor() const { return ShopArmorList::armors().at(node().siblingIndex()); }
    bool isEquipped() const { return armor().index == ShopArmorList::getCurrentArmor().index; }

    Ref<ShopCharacterAnimationImageController> AnimationImageController_;
};
