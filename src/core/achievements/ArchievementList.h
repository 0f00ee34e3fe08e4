#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/achievements/ArchievementInterface.h"

/// All achievements, in the order in which they are shown. Battles and online play report their events here.
class ArchievementList {
public:
    /// What an achievement counts. Each of the five online top ranks is a type of its own.
    static constexpr int kKillEnemy = 0, kHeadshot = 1, kHighScore = 2, kUseItem = 3, kPlayTwoPlayer = 4,
                         kWeaponKill = 5, kOnlineTop = 7, kPlayOnline = 12, kWinOnline = 13,
                         kWinCountdown = 14, kWinSurvival = 15, kPlayAllIn = 16;

    class ArchievementInfo {
    public:
        ArchievementInfo(std::string scriptName, int type) : scriptName(std::move(scriptName)), type(type) {}

        std::string scriptName;
        int type;

        /// The asset. Its first use in a run loads it and gives it its daily reset.
        const ArchievementInterface& script() const;

    private:
        mutable std::weak_ptr<ArchievementInterface> script_;
    };

    /// Kept for the whole process: its rows are the code's own, and it holds each run's assets only weakly,
    /// so that a new run loads its own.
    static ArchievementList& instance();

    const std::vector<ArchievementInfo> archievements;

    /// Adds to every achievement of the type. True when one not claimed today has just reached its target.
    bool addAchievementCount(int add, int type);
    bool addKillEnemyArchievement(int add) { return addAchievementCount(add, kKillEnemy); }
    bool addHeadshotArchievement(int add) { return addAchievementCount(add, kHeadshot); }
    bool addHighScoreArchievement(int add) { return addAchievementCount(add, kHighScore); }
    bool addUseItemArchievement(int add) { return addAchievementCount(add, kUseItem); }
    bool addPlayTwoPlayerModeArchievement(int add) { return addAchievementCount(add, kPlayTwoPlayer); }
    bool addWeaponKillEnemyAchievement(int add) { return addAchievementCount(add, kWeaponKill); }
    bool addPlayMultiplayerModeAchievement(int add) { return addAchievementCount(add, kPlayOnline); }
    bool addWinMultiplayerModeAchievement(int add) { return addAchievementCount(add, kWinOnline); }
    bool addWinCountdownAchievement(int add) { return addAchievementCount(add, kWinCountdown); }
    bool addWinSurvivalAchievement(int add) { return addAchievementCount(add, kWinSurvival); }
    bool addOnlinePlayAllinAchievement(int add) { return addAchievementCount(add, kPlayAllIn); }
    /// Earns the achievement for that place, counted from 0, if there is one.
    void setOnlineTopAchievement(int rank);

    /// The index of the weapon whose kills count today.
    int AchievementWeaponKillEnemy() const;
    bool hasUnClaimedAchievement() const;

private:
    ArchievementList();
};
