#pragma once

#include "engine/storage/PreferenceStore.h"

struct VibratePref {
    static constexpr char VibrateKey[] = "Vibrate";

    static bool IsVibrate() { return prefs().getInt(VibrateKey, 1) == 1; }
    /// Reaches the disk with the store's next save.
    static void SetVibrate(bool Vibrate) { prefs().setInt(VibrateKey, Vibrate ? 1 : 0); }
};
