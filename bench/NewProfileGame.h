#pragma once

#include "core/prefs/GuidePref.h"
#include "core/scene/SceneManager.h"
#include "menus/rewards/DailyRewardPref.h"
#include "menus/start/StartScreenNotificationController.h"
#include "playtest/Playtest.h"
#include "support/TemporaryFolder.h"

/// Marks the tutorials of the running game's new profile done, and keeps any popup from opening by itself,
/// unless `withDailyReward`: then the day's reward opens on the start screen, as it does in a player's first
/// run. That holds from the next scene loaded on.
inline void settleNewProfile(bool withDailyReward = false) {
    for (const auto& guide : {GuidePref::isStartGuided, GuidePref::isAimingGuided, GuidePref::isBoomGuided,
                              GuidePref::isItemGuided}) {
        guide.setValue(true);
    }
    if (!withDailyReward) DailyRewardPref::setTodayRewarded();
    StartScreenNotificationController::SetNotificationQueue({});
}

/// The game on a settled new profile. The launch's frame, the only one played yet, came before it settled.
struct NewProfileGame {
    explicit NewProfileGame(bool withDailyReward = false) { settleNewProfile(withDailyReward); }

    TemporaryFolder profile;
    Playtest game{{.profile = profile.path()}, {.steadyBudgets = true}};
};
