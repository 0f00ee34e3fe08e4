#pragma once

#include "core/prefs/DayStamp.h"
#include "core/prefs/GamePreference.h"

/// A stored count that belongs to one day.
struct DailyCount {
    GameStringPreference day;
    GameIntegerPreference count;

    /// The first look on another day puts the count back to 0.
    int today() const {
        if (const std::string stamp = DayStamp::today(); day.getValue() != stamp) {
            count.setValue(0);
            day.setValue(stamp);
        }
        return count.getValue();
    }
};
