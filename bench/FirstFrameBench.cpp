#include <regex>

#include <benchmark/benchmark.h>

#include "FirstFrames.h"
#include "NewProfileGame.h"
#include "PopupWays.h"
#include "TimedFrames.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/WeaponPref.h"
#include "engine/scene/World.h"
#include "online/lobby/OnlineLoadingCommunicate.h"

namespace {

constexpr float kSceneSeconds = 3;
/// How long a popup is watched after the frame in which it opens.
constexpr float kPopupSeconds = 1.5f;

/// A scene played for a few seconds after the start screen of a new profile: its first frame, the switch to
/// it with it, and the frames after.
void sceneFrames(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        NewProfileGame fresh;
        TimedFrames frames(fresh.game, true);
        // An online match needs its rival, or it goes back to the lobby.
        OnlineLoadingCommunicate::pairedInformation.emplace();
        frames.load(scene);
        frames.wait(kSceneSeconds);
        reportAfterFirst(state, frames);
        if (world().sceneName() != scene) state.SetLabel("went on to " + world().sceneName());
    }
}

/// The frame in which a popup opens on a new profile, the first time, and those after it. The frames before,
/// from the start screen's first on, are painted with the same atlas, as they would be.
void popupFrames(benchmark::State& state, const PopupWay& way) {
    for (auto _ : state) {
        NewProfileGame fresh(way.taps.empty());
        TimedFrames frames(fresh.game, true);
        frames.load(scenes::kStart);
        std::size_t opening = 0;
        for (const std::string& button : way.taps) {
            frames.wait(kPopupSettleSeconds);
            const auto seen = fresh.game.findButton(button);
            if (!seen) return state.SkipWithError("The way to the popup is gone");
            frames.press(seen->touchPoint, 0);
            opening = frames.milliseconds.size();
            frames.release(seen->touchPoint, 0);
        }
        frames.wait(kPopupSeconds);
        reportAfterFirst(state, frames, opening);
    }
}

/// The wheel bought with coins, from the frame of the tap through the spin and the payout.
void wheelFrames(benchmark::State& state) {
    constexpr float kSpinAndPayoutSeconds = 8;
    constexpr std::int64_t kSpinsWorth = 100000;
    for (auto _ : state) {
        NewProfileGame fresh;
        TimedFrames frames(fresh.game, true);
        frames.load(scenes::kSpin);
        frames.wait(kPopupSettleSeconds);
        fresh.game.giveCoins(kSpinsWorth);
        const auto spin = fresh.game.findButton("coinSpin");
        if (!spin) return state.SkipWithError("The wheel has no coin button");
        const std::size_t tap = frames.milliseconds.size();
        frames.tap(spin->touchPoint);
        frames.wait(kSpinAndPayoutSeconds);
        reportAfterFirst(state, frames, tap);
    }
}
BENCHMARK(wheelFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Whether the filter may pick benchmarks of that family, which are not worth finding otherwise.
bool wanted(const std::string& family) {
    const std::string filter = benchmark::GetBenchmarkFilter();
    return filter.empty() || filter == "all" || filter.find(family) != std::string::npos ||
           std::regex_search(family, std::regex(filter));
}

}  // namespace

void registerSceneBenchmarks(const std::vector<std::string>& scenes) {
    for (const std::string& scene : scenes) {
        benchmark::RegisterBenchmark(("sceneFrames/" + scene).c_str(), sceneFrames, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

void registerPopupBenchmarks() {
    for (const PopupWay& way : findPopupWays()) {
        const std::string name =
            way.name.substr(way.name.find('/') + 1) + (way.taps.empty() ? " by itself" : "");
        benchmark::RegisterBenchmark(("popupFrames/" + name).c_str(), popupFrames, way)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

void registerFirstFrameBenchmarks() {
    // Finding them takes a game, whose memory would count in a measure of the process's peak.
    if (!wanted("sceneFrames") && !wanted("popupFrames") && !wanted("fighterFrames")) return;
    std::vector<std::string> scenes, characters, weapons;
    {
        NewProfileGame content;
        scenes = world().sceneNames();
        for (const auto& armor : ShopArmorList::armors()) characters.push_back(armor.ID);
        for (const auto& weapon : WeaponPref::weapons()) weapons.push_back(weapon.resourceName);
    }
    registerSceneBenchmarks(scenes);
    if (wanted("popupFrames")) registerPopupBenchmarks();
    registerFighterBenchmarks(characters, weapons);
}
