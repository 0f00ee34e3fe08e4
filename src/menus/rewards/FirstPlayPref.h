#pragma once

#include "core/prefs/DayStamp.h"
#include "engine/storage/PreferenceStore.h"

/// The day on which the first-play bonus was last paid.
struct FirstPlayPref {
    static constexpr char FirstPlayKey[] = "Firstplay";

    static bool isTodayRewarded() { return prefs().getString(FirstPlayKey) == DayStamp::today(); }

    static void setTodayRewarded() {
        prefs().setString(FirstPlayKey, DayStamp::today());
        prefs().save();
    }
};
