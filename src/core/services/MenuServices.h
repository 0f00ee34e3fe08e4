#pragma once

#include "engine/base/Service.h"

class Node;

/// The panels of the shop popup that other screens open, by their place in it.
enum class ShopTab { Weapons = 0, Coins = 1, Chests = 2, Characters = 3, Diamonds = 4 };

/// What the core and the battle ask of the menus, which lie above them and implement it. Reach it through
/// `MenuServices::provided()`, which is null in a program without menus.
class MenuServices : public Service<MenuServices> {
public:
    static constexpr char kShopTemplate[] = "ShopCoins";

    virtual ~MenuServices() = default;

    /// Brings `shop`, an instance of that template, to the front and shows that tab.
    virtual void showShopTab(Node& shop, ShopTab tab) = 0;
    /// Has the next start scene open the shop at that tab, `Weapons` or `Characters`.
    virtual void openShopAtStart(ShopTab tab) = 0;
    virtual void cancelShopAtStart() = 0;

    /// Shows the popup in which the player opens one chest of that catalogue index.
    virtual void openChest(int chestIndex) = 0;

    /// Each counts one finished match and now and then shows its popup. True when the rating popup opened.
    virtual bool showRateMe() = 0;
    virtual void showCharacterOffer() = 0;

    /// The coins that the first match of a day earns.
    virtual int firstPlayBonus() const = 0;
    virtual bool isFirstPlayRewardedToday() const = 0;
    /// Pays that bonus and marks the day.
    virtual void rewardFirstPlay() = 0;

    /// For a video pickup: plays a video, if one is ready, and then shows its bonus.
    virtual void potentialVideoReward() = 0;
};
