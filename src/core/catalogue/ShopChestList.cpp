/*
 * Builds the three chests once per run and lays price records over them, matched by position.
 * Building the table and applying prices call each other, so the order of steps in `table`
 * matters.
 */
#include "core/catalogue/ShopChestList.h"

#include <algorithm>

#include "core/catalogue/CatalogueJson.h"
#include "core/services/MenuServices.h"
#include "engine/base/PerRun.h"

void ShopChestList::Chest::Open() const {
    if (auto* menus = MenuServices::provided()) menus->openChest(index);
}

std::vector<ShopChestList::Chest>& ShopChestList::table() {
    static PerRun<std::vector<Chest>> all;
    if (all.empty()) {
        for (const char* name : {"Chest 1", "Chest 2", "Chest 3"}) {
            all.push_back({static_cast<int>(all.size()), name, name, name});
        }
        // The chests must be in place by now: `updatePriceInformation` calls `table` again, and
        // only a table that is not empty is returned without being built anew.
        updatePriceInformation(GlobalCoinFunction::builtInChests());
        updatePriceInformation(getPriceInformation());
        // Each set of records overwrites the one before it, so those that arrive through this
        // request have the last word.
        GlobalCoinFunction::requestChestValue(setPriceInformation);
    }
    return all;
}

const ShopChestList::Chest* ShopChestList::getAvailableChest() {
    const auto held =
        std::ranges::find_if(chests(), [](const Chest& chest) { return chest.getNumber() > 0; });
    return held == chests().end() ? nullptr : &*held;
}

ShopChestList::Prices ShopChestList::getPriceInformation() {
    return catalogue::readChestPrices(GameStringPreference{ChestPriceKey}.getValue());
}

void ShopChestList::setPriceInformation(const Prices& informations) {
    // Applied first: that may build the table, which stores records of its own.
    updatePriceInformation(informations);
    GameStringPreference{ChestPriceKey}.setValue(catalogue::toJson(informations));
}

void ShopChestList::updatePriceInformation(const Prices& informations) {
    std::vector<Chest>& all = table();
    // Two records change the first two chests and leave the third alone; a fourth record is
    // ignored.
    for (std::size_t i = 0; i < std::min(all.size(), informations.size()); ++i) {
        all[i].RewardCoin = informations[i].Coin;
        all[i].RewardChampion = informations[i].ArmorPercentage;
        all[i].price = informations[i].DiamondPrice;
    }
}
