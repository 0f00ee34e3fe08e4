#pragma once

#include <span>
#include <vector>

/// A bundle of coins, diamonds and battle items: `Reward{.coins = 200, .shield = 1}`.
struct Reward {
    enum class Kind { Coins, Diamonds, Health, SuperDamage, Shield, Freeze };

    struct Share {
        Kind kind;
        int amount;
    };

    int coins = 0;
    int diamonds = 0;
    int health = 0;
    int superDamage = 0;
    int shield = 0;
    int freeze = 0;

    static Reward of(Kind kind, int amount);
    /// That row of a table of rewards; outside the table, nothing.
    static Reward at(std::span<const Reward> table, int index);

    /// The amounts above 0, in the order of the fields.
    std::vector<Share> shares() const;

    /// Gives it to the player at once. The wallet's counters start to count after `countDelay` seconds.
    void grant(float countDelay = 0) const;
};
