#include "app/Game.h"

#include "app/standins/StandInConfiguration.h"
#include "app/standins/StandInGameServices.h"
#include "app/standins/StandInSocialNetwork.h"
#include "app/standins/StandInVideos.h"
#include "battle/Layers.h"
#include "content/Content.h"
#include "core/scene/SceneManager.h"
#include "core/services/ServiceControl.h"
#include "core/services/ShowAds.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "menus/start/GameMenus.h"
#include "online/lobby/OnlinePlay.h"
#include "online/match/MatchCommunicate.h"

namespace {

/// Without one of these folders the game would start mute, speechless or without its achievements, so a
/// broken install is told at once. The engine itself checks the sprites and fonts.
void requireInstalledAssets(const std::filesystem::path& assets) {
    for (const char* folder : {"audio", "Language", "achievements"}) {
        if (!std::filesystem::is_directory(assets / folder))
            throw std::runtime_error(
                fmt::format("The folder {} is missing from {}", folder, assets.string()));
    }
}

/// Before the first scene and for the whole run, so that any screen can ask for a video or the leaderboard.
void placePlatformServices() {
    Node& node = world().addNode("Platform services");
    world().keepAcrossScenes(node);
    node.add<ShowAds>();
    node.add<ServiceControl>();
}

}  // namespace

/// What the lower layers reach through `Service`: the settings, the stand-ins for the outside world, and the
/// higher layers' side of the interfaces that lower ones declare.
struct Game::Services {
    explicit Services(const Settings& settings) : settings(settings.services) {}

    ServiceSettings settings;
    StandInVideos videos;
    StandInGameServices gameServices;
    StandInSocialNetwork socialNetwork;
    StandInConfiguration configuration;
    GameMenus menus;
    OnlinePlay onlinePlay{settings};
    RunningMatchLink matchLink;
};

Game::Game(const Settings& settings, EngineSetup setup) : services_(std::make_unique<Services>(settings)) {
    if (setup.assetFolder.empty()) setup.assetFolder = Engine::installedAssetFolder();
    setup.profileFolder = settings.profile;
    setup.pixelSize = settings.windowSize;
    engine_ = std::make_unique<Engine>(setup);
    requireInstalledAssets(setup.assetFolder);

    layers::configure(physics());
    registerContent();
    placePlatformServices();
    world().loadScene(scenes::kStart);
    world().runSceneLoad();
}

Game::~Game() = default;
