#pragma once

#include "core/services/GlobalFunction.h"

/// The coins that the five online top ranks pay, kept under "OTA0" to "OTA4" where their achievements look.
struct OnlineTopAchievementPref {
    using Achieve = OnlineTopReward;

    /// Asks for the current amounts and stores them.
    static void UpdateOnlineTopAchievement();
};
