#pragma once

#include "core/catalogue/ShopChestList.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

/// Marks the panel on which the chest cards stand.
class ShopChestController : public Component {};

/// The shop's card of one chest.
class ShopChestItemController : public Component {
public:
    explicit ShopChestItemController(int ChestID) : ChestID(ChestID) {}

    int ChestID;
    Ref<::Image> Image;
    Ref<Text> Price;
    Ref<Text> RewardCoin;
    Ref<Text> RewardChampion;

    /// Buys one for diamonds, and shows it for opening.
    void ButtonClick();

private:
    void whenEnabled() override;

    const ShopChestList::Chest& chest() const { return ShopChestList::chests().at(ChestID); }
};
