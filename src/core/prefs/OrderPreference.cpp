/*
 * Compares a freshly made order with the stored one, and makes a new integer when they differ.
 */
#include "core/prefs/OrderPreference.h"

#include "engine/storage/PreferenceStore.h"

bool OrderPreference::hasNew() const {
    // The second test covers an order equal to what an absent key reads as.
    return order() != prefs().getString(key) || !prefs().has(key);
}

void OrderPreference::Renew() const {
    prefs().setString(key, order());
    prefs().save();
}

int OrderIntegerPreference::getValue() const {
    const std::string current = order();
    // The order is made once, so the text compared is also the text stored.
    if (!prefs().has(valueKey) || prefs().getString(orderKey) != current) UpdateValue(newValue(), current);
    return prefs().getInt(valueKey, defaultValue);
}

void OrderIntegerPreference::UpdateValue(int value, const std::string& forOrder) const {
    prefs().setInt(valueKey, value);
    prefs().setString(orderKey, forOrder);
    prefs().save();
}
