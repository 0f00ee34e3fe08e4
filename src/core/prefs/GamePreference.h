#pragma once

#include <string>

/// A key of the preference store and what it reads as while absent. Nothing is cached: every read goes to
/// the store, and every write saves it.
template <class T>
struct GamePreference {
    std::string key;
    T defaultValue{};

    T getValue() const;
    void setValue(const T& value) const;
};

/// Stored as the integer 1 or 0; any other number reads as false.
using GameBooleanPreference = GamePreference<bool>;
using GameIntegerPreference = GamePreference<int>;
using GameFloatPreference = GamePreference<float>;
using GameStringPreference = GamePreference<std::string>;

/// Adds to a stored count. The sum stops at the limits of an `int`.
void addTo(const GameIntegerPreference& count, int amount);
/// The same, for a stock that never falls below 0.
void addToStock(const GameIntegerPreference& stock, int amount);
