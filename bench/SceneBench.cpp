#include <chrono>
#include <cstdlib>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "NewProfileGame.h"
#include "app/Game.h"
#include "core/scene/SceneManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "support/TemporaryFolder.h"

extern char** environ;

namespace {

constexpr float kFrame = 1.f / 60;
/// Where the start scene's shop button is.
constexpr Vec2 kShopButton{-354, 86};

/// The game in an off-screen window of 1280 x 720, on a new profile whose tutorials are done and for which no
/// popup opens by itself.
class DrawnGame {
public:
    DrawnGame() { settleNewProfile(); }

    /// Milliseconds from the start of the frame until it is on the screen.
    double frame() {
        const auto start = std::chrono::steady_clock::now();
        game_.runFrame(kFrame, [this] { window_.draw(); });
        window_.present();
        if (window_.drawCalls() > mostDrawCalls) {
            mostDrawCalls = window_.drawCalls();
            busiestScene = world().sceneName();
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    /// Milliseconds from asking for the scene until its first frame is on the screen.
    double switchTo(const std::string& scene) {
        // An online match needs its rival, or it goes back to the lobby.
        OnlineLoadingCommunicate::pairedInformation.emplace();
        const auto start = std::chrono::steady_clock::now();
        world().loadScene(scene);
        world().runSceneLoad();
        frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    void play(float seconds) {
        for (float left = seconds; left > 0; left -= kFrame) frame();
    }

    int mostDrawCalls = 0;
    std::string busiestScene;

private:
    TemporaryFolder profile_;
    Game game_{Settings{.profile = profile_.path()}, {}};
    Window window_{{.offscreen = true}};
};

/// Each scene once, in a new game, so that every switch is the first to that scene: the slowest switch, the
/// most draw calls of any frame of the tour, and the first opening of the shop. The aims are 50 ms and 20.
void everySceneForTheFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        // The game opens on the start screen, and that first frame is the launch's, timed on its own: every
        // switch that a player sees comes after it.
        game.frame();
        double slowest = 0;
        std::string slowestScene;
        for (const std::string& scene : world().sceneNames()) {
            if (const double took = game.switchTo(scene); took > slowest) {
                slowest = took;
                slowestScene = scene;
            }
            game.play(2);
        }
        game.switchTo(scenes::kStart);
        game.play(1);
        input().post(TouchEvent{TouchEvent::Kind::Press, kShopButton, 0});
        game.frame();
        input().post(TouchEvent{TouchEvent::Kind::Release, kShopButton, 0});
        state.counters["shopMs"] = game.frame();
        if (!world().findNode("ShopCoins")) state.SkipWithError("The shop did not open");
        state.counters["slowestSwitchMs"] = slowest;
        state.counters["drawCalls"] = game.mostDrawCalls;
        state.SetLabel("slowest to " + slowestScene + ", most draw calls in " + game.busiestScene);
    }
}
BENCHMARK(everySceneForTheFirstTime)->Unit(benchmark::kMillisecond)->Iterations(1);

/// A second of an empty scene in a window with the game's renderer, and nothing of the game.
void showAnEmptyWindow() {
    const TemporaryFolder profile;
    Engine engine({Engine::installedAssetFolder(), profile.path()});
    Window window({.offscreen = true});
    world().addScene("Empty", [](Node&) {});
    world().loadScene("Empty");
    world().runSceneLoad();
    for (int frame = 0; frame < 60; ++frame) {
        engine.runFrame(kFrame, [&] { window.draw(); });
        window.present();
    }
}

void visitEveryScene() {
    DrawnGame game;
    for (const std::string& scene : world().sceneNames()) {
        game.switchTo(scene);
        game.play(2);
    }
}

/// The most memory that this process has held, in kilobytes, from its own start. (The kernel's own count
/// for a child would start with what its parent held when it was made.)
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return 0;
}

/// In a process of its own, so that the peak is that of what it measures: an empty window, or the game after
/// a visit to every scene. The aim is 60 MB between the two.
void peakMemory(benchmark::State& state, bool everyScene) {
    if (const char* report = std::getenv("QUIVERLING_PEAK_REPORT")) {
        for (auto _ : state) everyScene ? visitEveryScene() : showAnEmptyWindow();
        std::ofstream(report) << peakKilobytes();
        return;
    }
    const TemporaryFolder folder;
    const std::string report = "QUIVERLING_PEAK_REPORT=" + (folder.path() / "peak").string();
    for (auto _ : state) {
        std::string filter =
            "--benchmark_filter=^peakMemory/" + std::string(everyScene ? "everyScene/" : "emptyWindow/");
        std::vector<char*> environment{const_cast<char*>(report.c_str())};
        for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
        environment.push_back(nullptr);
        char program[] = "/proc/self/exe";
        char* arguments[] = {program, filter.data(), nullptr};
        posix_spawn_file_actions_t quietly;
        posix_spawn_file_actions_init(&quietly);
        posix_spawn_file_actions_addopen(&quietly, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int failed = posix_spawn(&child, program, &quietly, nullptr, arguments, environment.data());
        posix_spawn_file_actions_destroy(&quietly);
        if (failed) return state.SkipWithError("The measuring process cannot start");
        int status = 0;
        waitpid(child, &status, 0);
        long kilobytes = 0;
        std::ifstream(folder.path() / "peak") >> kilobytes;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || kilobytes == 0) {
            return state.SkipWithError("The measuring process failed");
        }
        state.counters["peakMB"] = static_cast<double>(kilobytes) / 1024;
    }
}
BENCHMARK_CAPTURE(peakMemory, emptyWindow, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(peakMemory, everyScene, true)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
