#include "engine/Engine.h"

#include <SDL_cpuinfo.h>

#include "engine/audio/Audio.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/draw/BudgetClock.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/InputRouter.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Each thread that rasterises or mixes would otherwise get a memory pool of its own, which keeps what was
/// freed in it: pictures made on one thread are freed on another. One pool for the process keeps the game's
/// peak some 8 MB lower, and its lock costs no measurable time. Set before any thread starts.
void shareOneMemoryPool() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

/// SDL finds out the processor's features the first time that it is asked, and two threads that ask at once
/// can leave it believing that the processor has no SSE2, after which it converts no sound, so every clip of
/// the run is silent. Asked here, before any thread that rasterises or decodes starts.
void learnTheProcessorsFeatures() {
    SDL_HasSSE2();
}

}  // namespace

/// Each may use those above it, and outlives those below it.
struct Engine::Services {
    explicit Services(const EngineSetup& setup) : setup(setup) {}

    EngineSetup setup;
    GameTime time;
    WallClock wallClock{setup.virtualClockStart};
    BudgetClock budgetClock{setup.drivenBudgets};
    RandomStreams random{setup.seed};
    Screen screen{setup.pixelSize};
    SpriteLibrary sprites{setup.assetFolder};
    Fonts fonts{setup.assetFolder / "fonts"};
    Input input;
    PreferenceStore prefs{setup.profileFolder};
    Device device{setup.interactive, setup.language};
    Audio audio{setup.audible, setup.decodedClipBudget};

    Physics physics;
    World world;
    Scheduler scheduler;
    InputRouter inputRouter;
    Resources resources{setup.assetFolder};
};

Engine::Engine(const EngineSetup& setup) {
    shareOneMemoryPool();
    learnTheProcessorsFeatures();
    RunState::startAfresh();
    services_ = std::make_unique<Services>(setup);
    world().root().setSize(screen().view().size());
}

Engine::~Engine() {
    world().shutDown();
}

void Engine::runFrame(float realSeconds, const std::function<void()>& draw) {
    auto& world = services_->world;
    budgetClock().beginFrame();
    gameTime().beginFrame(realSeconds);
    audio().advance(realSeconds);
    world.root().setSize(screen().view().size());

    inputRouter().routeQueuedEvents();
    while (gameTime().takeFixedStep()) {
        world.runFixedUpdates();
        physics().step();
    }
    world.runUpdates();
    services_->scheduler.resumeDue(Wait::Phase::Update);
    world.runAnimations();
    world.runLateUpdates();
    world.runLayout();
    if (draw) draw();
    services_->scheduler.resumeDue(Wait::Phase::EndOfFrame);
    world.runDestructions();
    world.runSceneLoad();
}

std::filesystem::path Engine::installedAssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}
