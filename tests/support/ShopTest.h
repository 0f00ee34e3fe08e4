#pragma once

#include "app/standins/StandInVideos.h"
#include "content/kit/Kit.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/prefs/GamePref.h"
#include "support/GameTest.h"

/// For the screens that sell things. It starts in a bare menu, with nothing but the wallet's counters.
class ShopTest : public GameTest {
protected:
    enum Character { Rookie, Santa, Guardian, Witch, Chevalier, Cowboy, Golem = 10 };

    ShopTest() { enterMenu(); }

    void enterMenu() {
        loadTestScene([](Node& root) {
            kit::walletCounters(kit::stage(root, kit::Scenery::Menu).interface, kit::CounterUse::OpensShop);
        });
    }

    static const ShopArmorList::Armor& armor(int character) { return ShopArmorList::armors()[character]; }
    static bool owns(int character) { return armor(character).isHasBought(); }
    static int equipped() { return ShopArmorList::getCurrentArmor().index; }

    /// Replaces both balances.
    void setWallet(int coins, int diamonds) {
        game->giveCoins(coins - GamePref::getCoin());
        game->giveDiamonds(diamonds - GamePref::getDiamond());
    }
    static std::pair<int, int> balances() { return {GamePref::getCoin(), GamePref::getDiamond()}; }

    void doubleTap(const std::string& name) {
        ASSERT_TRUE(waitUntil([&] { return canTap(name); })) << name;
        const Vec2 point = game->findButton(name)->touchPoint;
        for (int taps = 0; taps < 2; ++taps) {
            game->press(point);
            game->release(point);
        }
    }

    void watchVideo(const std::string& button) {
        tap(button);
        game->wait(StandInVideos::kSeconds + 1);
    }
    void closeVideoEarly(const std::string& button) {
        tap(button);
        game->wait(1);
        game->key(Key::Escape);
        game->wait(StandInVideos::kSeconds);
    }
};
