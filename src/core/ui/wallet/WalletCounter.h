#pragma once

#include "core/services/MenuServices.h"
#include "core/ui/wallet/Wallet.h"
#include "engine/scene/Component.h"

class Text;
class TextValueCountTo;

/// Shows the balance of one currency. Nothing tells it of a change by itself: whoever changes the balance
/// refreshes the counters, most easily through `wallet::`. It counts and shakes in real time.
class WalletCounter : public Component {
public:
    /// For every counter of that currency that is on screen.
    static void updateAll(Currency currency, float delay, float duration);
    static void shakeAll(Currency currency);

    /// After `delay`, counts to the balance as it is now. Does nothing before the first frame.
    void updateUI(float delay, float duration);

    void showShopCoin() { showShop(ShopTab::Coins); }
    void showWeapons() { showShop(ShopTab::Weapons); }

protected:
    explicit WalletCounter(Currency currency) : currency_(currency) {}

    void shake();
    void showShop(ShopTab tab);
    /// Sets the text to the balance at once, without counting, and answers it.
    std::int64_t showBalance();

    void whenEnabled() override { showBalance(); }

private:
    virtual Text& textNumber() const = 0;
    virtual Node& shakenNode() const = 0;

    void firstFrame() override;

    Routine shakeFromRest();

    Currency currency_;
    Ref<TextValueCountTo> valueCount_;
    /// The shop popup that this counter made, kept for its next opening.
    Ref<Node> shopCoin_;
};
