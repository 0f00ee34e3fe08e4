#pragma once

#include <array>

#include "menus/rewards/Reward.h"

/// The gifts that a day's running time earns.
struct OnlineGiftList {
    static constexpr int kCount = 6;
    static constexpr std::array<Reward, kCount> kGifts{{
        {.coins = 100},
        {.coins = 200},
        {.freeze = 2},
        {.shield = 2},
        {.health = 2},
        {.coins = 500},
    }};
    /// The wait before each, in seconds.
    static constexpr std::array<float, kCount> packagesTime{600, 600, 600, 600, 600, 600};

    static void applyReward(int index) { Reward::at(kGifts, index).grant(); }
};
