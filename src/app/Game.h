#pragma once

#include <memory>

#include "app/Settings.h"
#include "engine/Engine.h"

/// The whole game without its window: the engine, the content, and the services that stand between the
/// layers. It is in its first scene when the constructor returns.
class Game {
public:
    /// Throws, with one line for the player, when the assets or the profile cannot be had. Without an asset
    /// folder in `setup`, the game reads those that the build installed.
    Game(const Settings& settings, EngineSetup setup);
    ~Game();

    void runFrame(float realSeconds, const std::function<void()>& draw = {}) {
        engine_->runFrame(realSeconds, draw);
    }

private:
    struct Services;

    // The scene may call on the services while the engine takes it down, so they go last.
    std::unique_ptr<Services> services_;
    std::unique_ptr<Engine> engine_;
};
