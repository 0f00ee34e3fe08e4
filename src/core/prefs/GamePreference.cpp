/*
 * Chooses the store's integer, float or string call by the preference's type at compile time; a
 * bool is written as an integer. The adding functions read, sum and write back through `getValue`
 * and `setValue`, so each addition also saves the store.
 */
#include "core/prefs/GamePreference.h"

#include <algorithm>

#include "core/prefs/Numbers.h"
#include "engine/storage/PreferenceStore.h"

template <class T>
T GamePreference<T>::getValue() const {
    if constexpr (std::is_same_v<T, bool>) {
        return prefs().getInt(key, defaultValue) == 1;
    } else if constexpr (std::is_same_v<T, int>) {
        return prefs().getInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
        return prefs().getFloat(key, defaultValue);
    } else {
        return prefs().getString(key, defaultValue);
    }
}

template <class T>
void GamePreference<T>::setValue(const T& value) const {
    if constexpr (std::is_integral_v<T>) {
        prefs().setInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        prefs().setFloat(key, value);
    } else {
        prefs().setString(key, value);
    }
    prefs().save();
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here.
template struct GamePreference<bool>;
template struct GamePreference<int>;
template struct GamePreference<float>;
template struct GamePreference<std::string>;

void addTo(const GameIntegerPreference& count, int amount) {
    count.setValue(saturatingAdd(count.getValue(), amount));
}

void addToStock(const GameIntegerPreference& stock, int amount) {
    // With 3 in stock, adding -5 stores 0, where `addTo` would store -2.
    stock.setValue(std::max(0, saturatingAdd(stock.getValue(), amount)));
}
