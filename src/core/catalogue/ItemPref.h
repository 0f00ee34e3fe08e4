#pragma once

#include "core/prefs/GamePreference.h"

/// The player's stock of battle items: rewards add to it and the item panel spends it. A new player has one
/// of each.
class ItemPref {
public:
    static constexpr char healthKey[] = "healthItem";
    static constexpr char superdamageKey[] = "superdamageItem";
    static constexpr char shieldKey[] = "shieldItem";
    static constexpr char freezeKey[] = "freezeItem";

    static int getHealthItem() { return stock(healthKey).getValue(); }
    static int getSuperDamageItem() { return stock(superdamageKey).getValue(); }
    static int getShieldItem() { return stock(shieldKey).getValue(); }
    static int getFreezeItem() { return stock(freezeKey).getValue(); }

    static void addHealthItem(int add) { addTo(stock(healthKey), add); }
    static void addSuperDamageItem(int add) { addTo(stock(superdamageKey), add); }
    static void addShieldItem(int add) { addTo(stock(shieldKey), add); }
    static void addFreezeItem(int add) { addTo(stock(freezeKey), add); }

private:
    static GameIntegerPreference stock(const char* key) { return {key, 1}; }
};
