#pragma once

#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"

/// For a developer's button: erases the whole profile and ends the game.
class ClearPlayerPref : public Component {
public:
    void clearPlayerPref() {
        prefs().clear();
        prefs().save();
        world().reloadScene();
        world().quit();
    }
};
