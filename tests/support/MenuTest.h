#pragma once

#include "app/standins/StandInVideos.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/prefs/GamePref.h"
#include "menus/selection/SelectCharacterScrollController.h"
#include "support/GameTest.h"

/// The steps that a player takes in the menus. A fixture may combine it with `BattleTest`.
class MenuTest : public virtual GameTest {
protected:
    enum Character { Rookie, Santa, Guardian, Witch, Chevalier, Cowboy, Golem = 10 };

    static const ShopArmorList::Armor& armor(int character) { return ShopArmorList::armors()[character]; }
    static bool owns(int character) { return armor(character).isHasBought(); }
    static int equipped() { return ShopArmorList::getCurrentArmor().index; }

    /// Replaces both balances.
    void setWallet(int coins, int diamonds) {
        game->giveCoins(coins - GamePref::getCoin());
        game->giveDiamonds(diamonds - GamePref::getDiamond());
    }
    static std::pair<int, int> balances() { return {GamePref::getCoin(), GamePref::getDiamond()}; }

    /// Two taps on the same spot, whatever is there for the second.
    void doubleTap(const std::string& name) {
        ASSERT_TRUE(waitUntil([&] { return canTap(name); })) << name;
        game->wait(0.4f);
        const Vec2 point = game->findButton(name)->touchPoint;
        for (int i = 0; i < 2; ++i) {
            game->press(point);
            game->release(point);
            game->wait(0.05f);
        }
    }

    void watchVideo(const std::string& button) {
        tap(button);
        game->wait(StandInVideos::kSeconds + 0.3f);
    }

    void abandonVideo(const std::string& button) {
        tap(button);
        game->wait(1);
        game->key(Key::Escape);
        game->wait(StandInVideos::kSeconds);
    }

    /// Through the coin counter.
    void openShop(const std::string& tab) {
        tap("showShopCoin");
        game->wait(0.6f);
        if (tab != "Coins") switchTo(tab);
    }
    void switchTo(const std::string& tab) {
        tap("Tabs/" + tab);
        game->wait(0.6f);
    }
    /// Pages through the shop's cards until the button is within reach.
    void pageTo(const std::string& button, const std::string& arrow = "next") {
        while (!canTap(button) && canTap(arrow)) {
            tap(arrow);
            game->wait(2);
        }
    }

    static SelectCharacterScrollController& strip() {
        return *Ref(world().find<SelectCharacterScrollController>());
    }
    /// In the choice of characters.
    void turnTo(int character) {
        while (strip().GetMostCenter() != character) {
            tap("next");
            game->wait(0.4f);
        }
    }
};
