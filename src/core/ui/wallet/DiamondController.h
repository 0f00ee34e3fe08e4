/*
 * Binds the shared wallet counter to diamonds. The base class does the counting, shaking and shop
 * opening, and asks this class only which text to write and which node to move.
 */
#pragma once

#include "core/ui/wallet/WalletCounter.h"
#include "engine/draw/Text.h"

/// The diamond counter. It writes into its child "Number", which alone shakes.
class DiamondController : public WalletCounter {
public:
    DiamondController() : WalletCounter(Currency::Diamonds) {}

    static void UpdateUIAll(float delay = 0, float duration = wallet::kCountDuration) {
        updateAll(Currency::Diamonds, delay, duration);
    }
    static void NotEnoughDiamondAll() { shakeAll(Currency::Diamonds); }

    void NotEnoughDiamond() { shake(); }
    void showShopDiamond() { showShop(ShopTab::Diamonds); }

private:
    // Goes through shakenNode(), so the text written is on the node that shakes.
    Text& textNumber() const override { return shakenNode().get<Text>(); }
    Node& shakenNode() const override { return node().child("Number"); }
};
