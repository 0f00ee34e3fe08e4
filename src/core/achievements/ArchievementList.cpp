/*
 * Holds the table of achievements and passes reported events to them by type. An entry's asset is
 * reached through script(), which loads it on demand, so a pass over the table also loads and
 * resets what it touches. Progress goes to the achievements' preferences; the table itself stays
 * as constructed.
 */
#include "core/achievements/ArchievementList.h"

#include <algorithm>

#include "core/achievements/AchievementButtonController.h"
#include "core/achievements/AchievementKinds.h"

// An entry's position is the achievementID of its popup row, and within a type the earlier entry
// is shown first, so reordering changes what the player sees.
ArchievementList::ArchievementList()
    : archievements{
          {"KillEnemyArchievement50", kKillEnemy},
          {"KillEnemyArchievement150", kKillEnemy},
          {"KillEnemyArchievement500", kKillEnemy},
          {"HeadshotArchievement30", kHeadshot},
          {"HeadshotArchievement150", kHeadshot},
          {"HeadshotArchievement500", kHeadshot},
          {"HighScoreArchievement2", kHighScore},
          {"HighScoreArchievement10", kHighScore},
          {"UseItemArchievement10", kUseItem},
          {"UseItemArchievement30", kUseItem},
          {"UseItemArchievement50", kUseItem},
          {"UseItemArchievement100", kUseItem},
          {"PlayTwoPlayerModeArchievement5", kPlayTwoPlayer},
          {"PlayTwoPlayerModeArchievement20", kPlayTwoPlayer},
          {"PlayTwoPlayerModeArchievement50", kPlayTwoPlayer},
          {"UseWeaponKillEnemyArchievement30", kWeaponKill},
          {"UseWeaponKillEnemyArchievement100", kWeaponKill},
          {"OnlineTopAchievement1", kOnlineTop},
          {"OnlineTopAchievement2", kOnlineTop + 1},
          {"OnlineTopAchievement3", kOnlineTop + 2},
          {"OnlineTopAchievement4", kOnlineTop + 3},
          {"OnlineTopAchievement5", kOnlineTop + 4},
          {"PlayMultiplayerModeAchievement1", kPlayOnline},
          {"PlayMultiplayerModeAchievement2", kPlayOnline},
          {"PlayMultiplayerModeAchievement3", kPlayOnline},
          {"WinMultiplayerModeAchievement1", kWinOnline},
          {"WinMultiplayerModeAchievement2", kWinOnline},
          {"WinMultiplayerModeAchievement3", kWinOnline},
          {"WinCountdownAchievement1", kWinCountdown},
          {"WinSurvivalAchievement1", kWinSurvival},
          {"OnlinePlayAllinAchievement1", kPlayAllIn},
      } {}

ArchievementList& ArchievementList::instance() {
    static ArchievementList list;
    return list;
}

const ArchievementInterface& ArchievementList::ArchievementInfo::script() const {
    if (script_.expired()) {
        const auto loaded = ArchievementInterface::load(scriptName);
        loaded->UpdateTodayAchievement();
        script_ = loaded;
    }
    // The pointer from lock() is gone after this line and script_ owns nothing, so the reference
    // is good only while another owner keeps the asset alive.
    return *script_.lock();
}

bool ArchievementList::addAchievementCount(int add, int type) {
    bool justReached = false;
    for (const ArchievementInfo& entry : archievements) {
        if (entry.type != type) continue;
        const ArchievementInterface& achievement = entry.script();
        // Read before the count changes: with a target of 50, going from 49 to 50 can report true,
        // and going from 50 to 51 no longer does.
        const bool wasReached = achievement.isReached();
        achievement.addCount(add);
        if (!wasReached && achievement.isReached() && !achievement.isPickedRewardToday()) justReached = true;
    }
    return justReached;
}

void ArchievementList::setOnlineTopAchievement(int rank) {
    for (const ArchievementInfo& entry : archievements) {
        // The cast gives null for the other kinds, which are passed over.
        const auto* top = dynamic_cast<const OnlineTopAchievement*>(&entry.script());
        if (!top || top->rank != rank) continue;
        top->addCount(1);
        AchievementButtonController::UpdateButton();
        return;
    }
}

int ArchievementList::AchievementWeaponKillEnemy() const {
    // The first entry of the type will do, since the weapon is one preference shared by the kind.
    // The table must keep such an entry, because the iterator is dereferenced directly, and the
    // cast throws if the entry is of another kind.
    const auto entry = std::ranges::find(archievements, kWeaponKill, &ArchievementInfo::type);
    return dynamic_cast<const UseWeaponKillEnemyArchievement&>(entry->script()).weaponOfTheDay();
}

bool ArchievementList::hasUnClaimedAchievement() const {
    return std::ranges::any_of(archievements, [](const auto& entry) { return entry.script().isClaimable(); });
}
