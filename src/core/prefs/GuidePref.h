#pragma once

#include "core/prefs/GamePreference.h"

/// Which tutorials the player has been through.
struct GuidePref {
    static inline const GameBooleanPreference isStartGuided{"StartGuideKey", false};
    static inline const GameBooleanPreference isAimingGuided{"AimGuideKey", false};
    static inline const GameBooleanPreference isBoomGuided{"BoomGuideKey", false};
    static inline const GameBooleanPreference isItemGuided{"AimItemKey", false};

    /// Lets the three tutorials of the battle run again, but not the start menu's.
    static void resetGuide() {
        isAimingGuided.setValue(false);
        isBoomGuided.setValue(false);
        isItemGuided.setValue(false);
    }
};
