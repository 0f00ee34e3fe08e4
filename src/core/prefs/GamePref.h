#pragma once

#include <cstdint>

#include "core/prefs/GamePreference.h"

/// The player's profile: the wallet, the best score, the battle's item counters and the hand that aims.
///
/// A negative amount spends. Whoever spends tests the balance first: here a sum only stops at 0 and at its
/// type's limit.
class GamePref {
public:
    static constexpr char scoreKey[] = "score";
    static constexpr char coinKey[] = "temphanddata";
    /// The plain balance of earlier installs: read, never written.
    static constexpr char oldCoinKey[] = "Coin";
    static constexpr char diamondKey[] = "diamond";
    static constexpr char shieldKey[] = "shield";
    static constexpr char healthKey[] = "health";
    static constexpr char freezeKey[] = "freeze";
    static constexpr char saKey[] = "superArrow";
    static constexpr char handControlKey[] = "Hand";

    static std::int64_t getCoin();
    static void addCoin(std::int64_t number);
    static int getDiamond();
    static void addDiamond(int number);

    /// The best single-player score.
    static int getScore() { return counter(scoreKey).getValue(); }
    /// Keeps the score if it is better.
    static void updateScore(int score);

    // Items picked up or bought in battle. The stock that a battle spends is `ItemPref`.

    static int getShield() { return counter(shieldKey).getValue(); }
    static int getHealth() { return counter(healthKey).getValue(); }
    static int getFreeze() { return counter(freezeKey).getValue(); }
    static int getSA() { return counter(saKey).getValue(); }
    static void addShield(int n) { addToStock(counter(shieldKey), n); }
    static void addHealth(int n) { addToStock(counter(healthKey), n); }
    static void addFreeze(int n) { addToStock(counter(freezeKey), n); }
    static void addSA(int n) { addToStock(counter(saKey), n); }

    static bool isLeftHand();
    static void setLeftHand(bool leftHand);

private:
    static GameIntegerPreference counter(const char* key) { return {key, 0}; }
};
