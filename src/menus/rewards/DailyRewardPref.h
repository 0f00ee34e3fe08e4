#pragma once

/// The player's progress up the ladder of daily rewards.
class DailyRewardPref {
public:
    static constexpr char todayRewardDayIDKey[] = "todayRewardDayID";

    /// Today's rung: the one collected today, or else the one that is due.
    static int getDayID();
    /// The number of rungs collected, which is also the index of the next.
    static int nextRung();
    static void setDayID(int ID);

    static bool isTodayRewarded();
    /// Counts today's rung as collected, once a day.
    static void setTodayRewarded();
};
