/*
 * Times two costs that land inside a single frame: saving the preferences after one change, and
 * starting a clip. Each benchmark keeps its setup out of the timing and works in a temporary
 * profile folder.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TemporaryFolder.h"

namespace {

/// What the frame pays for one setter of a well-played profile.
void saveOnePreference(benchmark::State& state) {
    constexpr int kKeys = 300;
    constexpr std::size_t kCatalogueBytes = 8000;
    const TemporaryFolder profile;
    PreferenceStore store(profile.path());
    for (int key = 0; key < kKeys; ++key) store.setInt("Achievement progress " + std::to_string(key), key);
    store.setString("catalogue", std::string(kCatalogueBytes, 'x'));

    int score = 0;
    for (auto _ : state) {
        // The score rises every time, so each save has a changed value to write.
        store.setInt("score", ++score);
        store.save();
    }
}
BENCHMARK(saveOnePreference)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// What the frame pays for playing a clip for the first time.
void firstPlay(benchmark::State& state, const char* clip) {
    // Set before any engine exists, so that SDL finds it when audio opens; the dummy driver needs
    // no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder profile;
    std::optional<Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        // A new engine for each iteration, built while the timer is paused, keeps every play the
        // first on its engine.
        engine.reset();
        engine.emplace(EngineSetup{
            .assetFolder = Engine::installedAssetFolder(), .profileFolder = profile.path(), .audible = true});
        state.ResumeTiming();
        audio().play(clip);
    }
}
BENCHMARK_CAPTURE(firstPlay, music, "music-menu")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(firstPlay, effect, "headshot")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace
