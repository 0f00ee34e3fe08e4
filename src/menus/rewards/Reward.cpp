/*
 * Ties each kind of reward to its field in the bundle and to the function that adds it to the
 * profile, through one table. `of`, `shares` and `grant` all go through it, so a new kind needs a
 * row here besides its enum value and field.
 */
#include "menus/rewards/Reward.h"

#include <array>

#include "battle/items/ItemNumberCountController.h"
#include "core/catalogue/ItemPref.h"
#include "core/prefs/GamePref.h"
#include "core/ui/wallet/CoinController.h"
#include "core/ui/wallet/DiamondController.h"
#include "engine/scene/World.h"

namespace {

/// Where a kind stands in a bundle, and how it reaches the profile.
struct Account {
    Reward::Kind kind;
    int Reward::*amount;
    void (*add)(int amount);
};

constexpr std::array<Account, 6> kAccounts{{
    {Reward::Kind::Coins, &Reward::coins, [](int amount) { GamePref::addCoin(amount); }},
    {Reward::Kind::Diamonds, &Reward::diamonds, GamePref::addDiamond},
    {Reward::Kind::Health, &Reward::health, ItemPref::addHealthItem},
    {Reward::Kind::SuperDamage, &Reward::superDamage, ItemPref::addSuperDamageItem},
    {Reward::Kind::Shield, &Reward::shield, ItemPref::addShieldItem},
    {Reward::Kind::Freeze, &Reward::freeze, ItemPref::addFreezeItem},
}};

// Every `Kind` must have a row, since the result of the search is dereferenced as it is.
const Account& accountOf(Reward::Kind kind) {
    return *std::ranges::find(kAccounts, kind, &Account::kind);
}

}  // namespace

Reward Reward::of(Kind kind, int amount) {
    Reward reward;
    reward.*accountOf(kind).amount = amount;
    return reward;
}

Reward Reward::at(std::span<const Reward> table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : Reward{};
}

std::vector<Reward::Share> Reward::shares() const {
    std::vector<Share> found;
    for (const Account& account : kAccounts) {
        // Amounts of 0 or below are left out, so `grant` takes nothing away.
        if (this->*account.amount > 0) found.push_back({account.kind, this->*account.amount});
    }
    return found;
}

void Reward::grant(float countDelay) const {
    // The amounts are added before the displays are told to refresh. The delay goes to the coin
    // and diamond counters alone; the item badges update at once.
    for (const auto [kind, amount] : shares()) accountOf(kind).add(amount);
    if (coins > 0) CoinController::UpdateUIAll(countDelay);
    if (diamonds > 0) DiamondController::UpdateUIAll(countDelay);
    for (auto* badge : world().findAll<ItemNumberCountController>()) badge->UpdateNumberCount();
}
