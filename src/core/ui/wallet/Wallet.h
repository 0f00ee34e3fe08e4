#pragma once

#include <cstdint>

enum class Currency { Coins, Diamonds };

/// Buying and earning as the player sees them: the stored balance together with the counters on screen.
namespace wallet {

/// How long a counter takes to reach a new balance, in seconds.
constexpr float kCountDuration = 0.6f;

std::int64_t balance(Currency currency);

/// Takes the price and has the counters count down. When the balance is short it takes nothing, shakes them
/// and answers false.
[[nodiscard]] bool tryPay(Currency currency, std::int64_t price);

/// Adds the amount and has the counters count up.
void earn(Currency currency, std::int64_t amount);

}  // namespace wallet
