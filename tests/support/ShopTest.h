#pragma once

#include "content/kit/Kit.h"
#include "support/MenuTest.h"

/// For the screens that sell things. It starts in a bare menu, with nothing but the wallet's counters.
class ShopTest : public MenuTest {
protected:
    ShopTest() { enterMenu(); }

    void enterMenu() {
        loadTestScene([](Node& root) {
            kit::walletCounters(kit::stage(root, kit::Scenery::Menu).interface, kit::CounterUse::OpensShop);
        });
    }

    void doubleTap(const std::string& name) {
        ASSERT_TRUE(waitUntil([&] { return canTap(name); })) << name;
        const Vec2 point = game->findButton(name)->touchPoint;
        for (int taps = 0; taps < 2; ++taps) {
            game->press(point);
            game->release(point);
        }
    }

    void closeVideoEarly(const std::string& button) {
        tap(button);
        game->wait(1);
        game->key(Key::Escape);
        game->wait(StandInVideos::kSeconds);
    }
};
