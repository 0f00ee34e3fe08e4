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
};
