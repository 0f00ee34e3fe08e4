/*
 * Joins the stored balances to their counters. Paying is earning a negative amount, so both share
 * one path: change the store, then refresh.
 */
#include "core/ui/wallet/Wallet.h"

#include "core/prefs/GamePref.h"
#include "core/ui/wallet/WalletCounter.h"

namespace wallet {

std::int64_t balance(Currency currency) {
    return currency == Currency::Coins ? GamePref::getCoin() : GamePref::getDiamond();
}

bool tryPay(Currency currency, std::int64_t price) {
    if (balance(currency) < price) {
        WalletCounter::shakeAll(currency);
        return false;
    }
    earn(currency, -price);
    return true;
}

void earn(Currency currency, std::int64_t amount) {
    if (currency == Currency::Coins) {
        GamePref::addCoin(amount);
    } else {
        using Limits = std::numeric_limits<int>;
        // Clamped first, as a bare cast of a larger amount could even flip its sign.
        GamePref::addDiamond(
            static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max())));
    }
    // Must follow the store, because each counter reads its target balance during this call.
    WalletCounter::updateAll(currency, 0, kCountDuration);
}

}  // namespace wallet
