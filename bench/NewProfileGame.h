#pragma once

#include "core/prefs/GuidePref.h"
#include "core/scene/SceneManager.h"
#include "menus/rewards/DailyRewardPref.h"
#include "menus/start/StartScreenNotificationController.h"
#include "playtest/Playtest.h"
#include "support/TemporaryFolder.h"

/// The game on a new profile whose tutorials are done and for which no popup opens by itself, unless
/// `withDailyReward`: then the day's reward opens on the start screen, as it does in a player's first run.
/// That holds from the next scene loaded on: the launch's frame, the only one played yet, came before.
struct NewProfileGame {
    explicit NewProfileGame(bool withDailyReward = false) {
        for (const auto& guide : {GuidePref::isStartGuided, GuidePref::isAimingGuided,
                                  GuidePref::isBoomGuided, GuidePref::isItemGuided}) {
            guide.setValue(true);
        }
        if (!withDailyReward) DailyRewardPref::setTodayRewarded();
        StartScreenNotificationController::SetNotificationQueue({});
    }

    TemporaryFolder profile;
    Playtest game{{.profile = profile.path()}, {}};
};
