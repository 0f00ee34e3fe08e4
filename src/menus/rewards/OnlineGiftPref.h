#pragma once

#include "engine/base/PerRun.h"

/// How many timed gifts were collected today, which is stored, and the wait for the next, which starts anew
/// at every launch.
class OnlineGiftPref {
public:
    static constexpr char todayKey[] = "online gift day";
    static constexpr char onlineGiftKey[] = "online gift";

    /// Today's count, and so the index of the next gift. Never below 0.
    static int getGiftID();
    static void addGiftID();

    /// The real seconds waited so far.
    static float getOnlineGiftTime();
    static void resetOnlineGiftTime();

    /// False once all of today's gifts are collected.
    static bool isGiftLeft();
    /// The seconds until the next gift: 0 when it is ready, infinity when none is left.
    static float timeLeft();

private:
    static inline PerRun<double> rootTimePoint = 0;
};
