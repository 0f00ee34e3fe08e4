/*
 * Adds up a statistic over both modes, and works out the win rate.
 */
#include "online/social/FOnUserPref.h"

#include <cmath>
#include <cstdint>

#include "core/prefs/Numbers.h"

int FOnUserPref::total(int (ModeScore::*statistic)() const) {
    return saturatingAdd((CountdownScore.*statistic)(), (SurvivalScore.*statistic)());
}

int FOnUserPref::winRate(int wins, int losses) {
    const std::int64_t decided = std::int64_t{wins} + losses;
    if (decided == 0) return 0;
    // Multiplied in 64 bits, as an int overflows beyond 21 million wins. 3 wins and 5 losses make
    // 37.5 and give 38; 1 and 7 make 12.5 and give 12.
    const auto hundredfold = static_cast<float>(std::int64_t{wins} * 100);
    return static_cast<int>(std::lrint(hundredfold / static_cast<float>(decided)));
}
