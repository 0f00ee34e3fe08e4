#pragma once

#include "core/ui/wallet/WalletCounter.h"
#include "engine/draw/Text.h"

/// The coin counter. It writes into the first text at or below its node, and shakes as a whole.
class CoinController : public WalletCounter {
public:
    CoinController() : WalletCounter(Currency::Coins) {}

    static void UpdateUIAll(float delay = 0, float duration = wallet::kCountDuration) {
        updateAll(Currency::Coins, delay, duration);
    }
    static void NotEnoughCoinAll() { shakeAll(Currency::Coins); }

    void NotEnoughCoin() { shake(); }
    /// Shows coins that are in the wallet already, once they have had the time to fly here.
    void addCoin(int /*addValue*/, float updateUIDelay) { updateUI(updateUIDelay, wallet::kCountDuration); }
    void showArmor() { showShop(ShopTab::Characters); }

    /// The balance shown when the counter last appeared.
    std::int64_t currentCoin = 0;

private:
    void whenEnabled() override { currentCoin = showBalance(); }
    Text& textNumber() const override { return *Ref(node().findBelow<Text>()); }
    Node& shakenNode() const override { return node(); }
};
