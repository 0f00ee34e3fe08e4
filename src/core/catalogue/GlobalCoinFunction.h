#pragma once

#include <functional>
#include <vector>

#include "engine/base/PerRun.h"

/// The hooks through which a configuration source may change the prices of characters and chests.
struct GlobalCoinFunction {
    struct ArmorInformation {
        int Coin = 0;
        int DiamondPrice = 0;
        int VideoView = 0;
    };

    struct ChestItem {
        int Coin = 0;
        float ArmorPercentage = 0;
        int DiamondPrice = 0;
    };

    using ArmorAnswer = std::function<void(const std::vector<ArmorInformation>&)>;
    using ChestAnswer = std::function<void(const std::vector<ChestItem>&)>;

    /// To be called with a record for each character after the first, in catalogue order.
    static inline PerRun<ArmorAnswer> returncharacterValue;

    /// Only keeps the callback: the game itself never answers it.
    static void requestShopArmorValue(ArmorAnswer returnValue) {
        returncharacterValue = std::move(returnValue);
    }
    /// Answers at once, with the built-in records.
    static void requestChestValue(const ChestAnswer& returnValue) { returnValue(builtInChests()); }

    static std::vector<ChestItem> builtInChests() {
        return {{1000, 20, 100}, {2500, 40, 200}, {4000, 60, 300}};
    }
};
