/*
 * Declares the `MenuServices` implementation that passes each call to the menu in charge.
 */
#pragma once

#include "core/services/MenuServices.h"

/// The menus, as the core and the battle reach them.
class GameMenus : public MenuServices {
public:
    // `shop` must carry a `ShopCoinController`.
    void showShopTab(Node& shop, ShopTab tab) override;
    // Nothing opens at once: the next start scene acts on it in its first frame.
    void openShopAtStart(ShopTab tab) override;
    void cancelShopAtStart() override;
    void openChest(int chestIndex) override;
    bool showRateMe() override;
    void showCharacterOffer() override;
    int firstPlayBonus() const override;
    bool isFirstPlayRewardedToday() const override;
    void rewardFirstPlay() override;
    void potentialVideoReward() override;
};
