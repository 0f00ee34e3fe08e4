#pragma once

#include <functional>
#include <string>

/// Notices when a text, the "order", is no longer the one last stored: today's date, say.
class OrderPreference {
public:
    OrderPreference(std::function<std::string()> order, std::string key)
        : key(std::move(key)), order(std::move(order)) {}

    std::string key;
    std::function<std::string()> order;

    /// Also true while no order has been stored.
    bool hasNew() const;
    void Renew() const;
};

/// An integer that is made afresh whenever the order has changed.
class OrderIntegerPreference {
public:
    OrderIntegerPreference(std::function<int()> newValue, std::function<std::string()> order,
                           const std::string& key, int defaultValue)
        : newValue(std::move(newValue)),
          order(std::move(order)),
          valueKey(key + "value"),
          orderKey(key + "order"),
          defaultValue(defaultValue) {}

    std::function<int()> newValue;
    std::function<std::string()> order;
    std::string valueKey;
    std::string orderKey;
    int defaultValue;

    int getValue() const;
    void UpdateValue(int value, const std::string& forOrder) const;
};
