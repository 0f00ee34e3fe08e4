#pragma once

#include "core/prefs/GamePreference.h"

/// How many unopened chests of each kind the player holds.
class ShopChestPref {
public:
    /// Followed by the chest's index.
    static constexpr char chestKey[] = "chest";

    static int getChest(int ID) { return held(ID).getValue(); }
    static void addChest(int ID, int add) { addToStock(held(ID), add); }

private:
    static GameIntegerPreference held(int ID) { return {chestKey + std::to_string(ID), 0}; }
};
