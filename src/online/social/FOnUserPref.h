/*
 * Maps the online statistics to keys of the preference store. A mode is a constant set of key
 * names, and its getters and setters go straight to the store through the private get and set, so
 * no value is held in memory. The figures over both modes are either sums made on demand or, for
 * streaks, entries of their own.
 */
#pragma once

#include "core/prefs/GamePreference.h"

/// The player's online statistics. Every setter saves the store.
class FOnUserPref {
public:
    /// The statistics of one mode.
    struct ModeScore {
        // These hold the names of the entries, not the values. Their order must match the
        // initialisers of CountdownScore and SurvivalScore below, which fill them by position.
        const char* winKey;
        const char* drawKey;
        const char* loseKey;
        // Read by the derived structs alone, since its type depends on the mode: a whole number
        // for the countdown, a float for survival.
        const char* bestScoreKey;
        const char* multiWinKey;
        const char* bestMultiWinKey;
        const char* killKey;
        const char* headshotKey;

        int getWin() const { return get(winKey); }
        int getDraw() const { return get(drawKey); }
        int getLose() const { return get(loseKey); }
        // Here multiWinKey is the mode's own field, which hides the constant of the same name in
        // the enclosing class.
        int getMultiWin() const { return get(multiWinKey); }
        int getBestMultiWin() const { return get(bestMultiWinKey); }
        int getKills() const { return get(killKey); }
        int getHeadshots() const { return get(headshotKey); }

        // The setters can be const, and so work on the constexpr objects below, because they
        // change the store and not the struct.
        void setWin(int value) const { set(winKey, value); }
        void setDraw(int value) const { set(drawKey, value); }
        void setLose(int value) const { set(loseKey, value); }
        void setMultiWin(int value) const { set(multiWinKey, value); }
        void setBestMultiWin(int value) const { set(bestMultiWinKey, value); }
        void setKills(int value) const { set(killKey, value); }
        void setHeadshots(int value) const { set(headshotKey, value); }
    };

    struct CountdownModeScore : ModeScore {
        int getBestScore() const { return get(bestScoreKey); }
        void setBestScore(int value) const { set(bestScoreKey, value); }
    };

    struct SurvivalModeScore : ModeScore {
        float getBestTime() const { return GameFloatPreference{bestScoreKey}.getValue(); }
        void setBestTime(float seconds) const { GameFloatPreference{bestScoreKey}.setValue(seconds); }
    };

    /// The two modes keep one best streak between them.
    static constexpr CountdownModeScore CountdownScore{
        {"OCDWin", "OCDDraw", "OCDLose", "OCDBest", "OCDMWin", "OCDBMWin", "OCDKill", "OCDHeadshot"}};
    // The sixth key is the same as in CountdownScore, so setBestMultiWin on one mode changes what
    // both return.
    static constexpr SurvivalModeScore SurvivalScore{
        {"OSWin", "OSDraw", "OSLose", "OSBest", "OSMWin", "OCDBMWin", "OSKill", "OSHeadshot"}};

    // Over both modes.

    static constexpr char multiWinKey[] = "OMWin";
    // Separate from the best streak that the modes share: setting one leaves the other as it was.
    static constexpr char bestMultiWinKey[] = "OBMWin";

    /// The current streak of wins.
    static int getMultiWin() { return get(multiWinKey); }
    static void setMultiWin(int value) { set(multiWinKey, value); }
    static int getBestMultiWin() { return get(bestMultiWinKey); }
    static void setBestMultiWin(int value) { set(bestMultiWinKey, value); }

    /// The sum of one statistic: `total(&ModeScore::getKills)`.
    static int total(int (ModeScore::*statistic)() const);
    // Sums first and divides once, so the modes weigh by their games: 9 wins and 1 loss in one, 0
    // and 10 in the other, give 9 of 20, or 45. Draws do not count.
    static int getWinRate() { return winRate(total(&ModeScore::getWin), total(&ModeScore::getLose)); }
    /// Per cent, halves going to the even number; 0 without a win or a loss.
    static int winRate(int wins, int losses);

private:
    static int get(const char* key) { return GameIntegerPreference{key}.getValue(); }
    static void set(const char* key, int value) { GameIntegerPreference{key}.setValue(value); }
};
