#include <ctime>

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "core/prefs/GuidePref.h"
#include "core/scene/SceneManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "menus/rewards/DailyRewardPref.h"
#include "menus/start/StartScreenNotificationController.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kFramesPerSecond = 60;

/// The game in an off-screen window of 1280 x 720, on a profile for which no popup opens.
class StartScreen {
public:
    StartScreen() {
        GuidePref::isStartGuided.setValue(true);
        DailyRewardPref::setTodayRewarded();
        StartScreenNotificationController::SetNotificationQueue({});
    }

    void frame() {
        game_.runFrame(1.f / kFramesPerSecond, [this] { window_.draw(); });
        window_.present();
    }
    int drawCalls() const { return window_.drawCalls(); }

private:
    TemporaryFolder profile_;
    Game game_{Settings{.profile = profile_.path()}, {}};
    Window window_{{.offscreen = true}};
};

enum class Shown { Nothing, OneLayer, StartScreen };

/// In place of the start screen. One blended picture over the whole window is the unit in which the cost of a
/// frame can be told apart from the speed of the machine: the sky, seen through.
void show(Shown shown) {
    world().addScene("Instead", [shown](Node& root) {
        if (shown == Shown::OneLayer)
            root.addChild("Layer").sized(Screen::kDesignSize).add<Image>("backdrop-sky").color.a = 0.5f;
    });
    world().loadScene("Instead");
    world().runSceneLoad();
}

/// "cores" is the processor time of all threads, the graphics driver's among them, at 60 frames a second.
void steadyFrame(benchmark::State& state, Shown shown) {
    StartScreen screen;
    if (shown != Shown::StartScreen) show(shown);
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) screen.frame();

    int mostDrawCalls = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        screen.frame();
        mostDrawCalls = std::max(mostDrawCalls, screen.drawCalls());
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["cores"] = {seconds * kFramesPerSecond, benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = mostDrawCalls;
}
BENCHMARK_CAPTURE(steadyFrame, emptyWindow, Shown::Nothing)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(steadyFrame, oneLayer, Shown::OneLayer)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(steadyFrame, startScreen, Shown::StartScreen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void launchToFirstFrame(benchmark::State& state, bool empty) {
    for (auto _ : state) {
        std::optional<StartScreen> screen(std::in_place);
        if (empty) show(Shown::Nothing);
        screen->frame();
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(launchToFirstFrame, emptyWindow, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(launchToFirstFrame, startScreen, false)->Unit(benchmark::kMillisecond)->Iterations(3);

void returnToStartScreen(benchmark::State& state) {
    StartScreen screen;
    screen.frame();
    for (auto _ : state) {
        SceneManager::startMenu();
        world().runSceneLoad();
        screen.frame();
    }
}
BENCHMARK(returnToStartScreen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
