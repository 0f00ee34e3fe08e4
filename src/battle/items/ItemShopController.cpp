/*
 * Trades coins for battle items. Each purchase runs through one helper that takes the price first;
 * if the payment is refused, the counter, the sound and the item panels are left as they are.
 */
#include "battle/items/ItemShopController.h"

#include "battle/items/ItemPanelController.h"
#include "core/prefs/GamePref.h"
#include "core/scene/SoundController.h"
#include "core/ui/wallet/Wallet.h"
#include "engine/scene/World.h"

namespace {

void buy(int cost, void (*addToCounter)(int)) {
    if (!wallet::tryPay(Currency::Coins, cost)) return;
    addToCounter(1);
    SoundController::play("mua vat pham");
    for (auto* panel : world().findAll<ItemPanelController>()) panel->updateUI();
}

}  // namespace

void ItemShopController::buyShield() {
    buy(shieldCost, GamePref::addShield);
}

void ItemShopController::buyHealth() {
    buy(healthCost, GamePref::addHealth);
}

void ItemShopController::buyFreeze() {
    buy(freezeCost, GamePref::addFreeze);
}

void ItemShopController::buySA() {
    buy(superArrowCost, GamePref::addSA);
}
