#include "app/Game.h"

#include "content/Content.h"
#include "engine/scene/World.h"

/// What the lower layers reach through `Service`: the settings, the stand-ins for the outside world, and the
/// higher layers' side of the interfaces that lower ones declare.
struct Game::Services {
    explicit Services(const Settings& settings) : settings(settings.services) {}

    ServiceSettings settings;
};

Game::Game(const Settings& settings, EngineSetup setup) : services_(std::make_unique<Services>(settings)) {
    setup.assetFolder = Engine::installedAssetFolder();
    setup.profileFolder = settings.profile;
    setup.pixelSize = settings.windowSize;
    engine_ = std::make_unique<Engine>(setup);

    registerContent();
    world().loadScene(kFirstScene);
    world().runSceneLoad();
}

Game::~Game() = default;
