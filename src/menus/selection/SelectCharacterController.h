#pragma once

#include "core/catalogue/ShopArmorList.h"
#include "core/scene/SceneManager.h"
#include "engine/scene/Component.h"

class SelectCharacterScrollController;

/// The buttons of the scene in which one player, or two in turn, choose a character. Each acts on the card
/// that is centred as it is pressed, which the detail view may not show yet.
class SelectCharacterController : public Component, public SelectionArguments {
public:
    Ref<SelectCharacterScrollController> ScrollView;
    /// Raised when it is the right player's turn to choose.
    Event<> onRightPlayersTurn;

    /// Only for a character that the player owns.
    void Play();
    /// A trial match, after a rewarded video.
    void Try();
    void BuyCoin();
    void BuyDiamond();
    void BuyAds();
    void BackButton() { SceneManager::startMenu(); }

private:
    void firstFrame() override;

    const ShopArmorList::Armor& centred() const;
    /// What follows each way of unlocking.
    void BuyWeapon(const ShopArmorList::Armor& armorInfo);
    void refreshView() const;
};
