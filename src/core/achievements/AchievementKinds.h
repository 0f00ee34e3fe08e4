#pragma once

#include "core/achievements/ArchievementInterface.h"

/// The kinds whose description names nothing but the target.
class PlainAchievement : public ArchievementInterface {
public:
    std::string description() const override;

protected:
    explicit PlainAchievement(const char* textID) : textID_(textID) {}

private:
    const char* textID_;
};

struct KillEnemyArchievement : PlainAchievement {
    KillEnemyArchievement() : PlainAchievement("AchievementKillEnemy") {}
};

struct HeadshotArchievement : PlainAchievement {
    HeadshotArchievement() : PlainAchievement("AchievementHeadShot") {}
};

struct HighScoreArchievement : PlainAchievement {
    HighScoreArchievement() : PlainAchievement("AchievementHighScore") {}
};

struct UseItemArchievement : PlainAchievement {
    UseItemArchievement() : PlainAchievement("AchievementUseItem") {}
};

struct PlayTwoPlayerModeArchievement : PlainAchievement {
    PlayTwoPlayerModeArchievement() : PlainAchievement("AchievementPlayTwoPlayerMode") {}
};

struct PlayMultiplayerModeAchievement : PlainAchievement {
    PlayMultiplayerModeAchievement() : PlainAchievement("AchievementOnlinePlayMultiplayer") {}
};

struct WinMultiplayerModeAchievement : PlainAchievement {
    WinMultiplayerModeAchievement() : PlainAchievement("AchievementOnlineWinMultiplayer") {}
};

struct WinCountdownAchievement : PlainAchievement {
    WinCountdownAchievement() : PlainAchievement("AchievementOnlineWinCountdown") {}
};

struct WinSurvivalAchievement : PlainAchievement {
    WinSurvivalAchievement() : PlainAchievement("AchievementOnlineWinSurvival") {}
};

struct OnlinePlayAllinAchievement : PlainAchievement {
    OnlinePlayAllinAchievement() : PlainAchievement("AchievementOnlinePlayAllin") {}
};

/// Kills with the day's weapon: one that the player owns or, every other day or so, the cheapest still to
/// buy.
class UseWeaponKillEnemyArchievement : public ArchievementInterface {
public:
    /// The day's weapon, shared by all achievements of this kind.
    const GameIntegerPreference weaponID{"Achievement_WeaponID", 0};

    /// `weaponID`, or the first weapon when the store names none of the table.
    int weaponOfTheDay() const;

    std::string description() const override;

private:
    void resetArchievement() const override;
};

struct OnlineTopAchievement : ArchievementInterface {
    /// The place that it rewards, counted from 0.
    int rank = 0;

    std::string description() const override;
};
