#pragma once

#include <filesystem>

#include "core/services/ServiceSettings.h"
#include "engine/math/Vec2.h"

/// What the person who starts the game may choose.
struct Settings {
    /// The folder of the player's progress.
    std::filesystem::path profile;
    Vec2 windowSize{1280, 720};
    bool fullscreen = false;
    ServiceOptions services;
};
