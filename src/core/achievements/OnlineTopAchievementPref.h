#pragma once

/// The coins that the five online top ranks pay, kept under "OTA0" to "OTA4" where their achievements look.
struct OnlineTopAchievementPref {
    struct Achieve {
        int coin = 0;
    };

    /// Asks for the current amounts and stores them.
    static void UpdateOnlineTopAchievement();
};
