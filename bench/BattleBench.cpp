#include <numeric>

#include <benchmark/benchmark.h>

#include "Match.h"
#include "TimedFrames.h"

namespace {

/// The character whose skill is the heaviest on the frame: a swing that throws whoever it meets.
constexpr int kViking = 6;

/// A bot plays an undrawn match from that many kills on. The counter says how many times faster than real
/// time the game's frames run; the aim is 100.
void BattleWithoutDrawing(benchmark::State& state) {
    Match match(static_cast<int>(state.range(0)));
    TimedFrames frames(match.game, false);
    Bot<TimedFrames> bot(frames);
    const double start = gameTime().now();
    for ([[maybe_unused]] auto kill : state) bot.kill();
    const double frameSeconds =
        std::accumulate(frames.milliseconds.begin(), frames.milliseconds.end(), 0.0) / 1000;
    state.counters["timesRealTime"] = (gameTime().now() - start) / frameSeconds;
}
BENCHMARK(BattleWithoutDrawing)->Arg(0)->Arg(20)->Iterations(19)->Unit(benchmark::kMillisecond);

/// Logic, physics and the draw list of the frames of a battle between two archers, in which the dead fall as
/// ragdolls and bleed and the player's skill goes off each second. The aim is 1 ms at the 99th percentile.
void busiestBattleFrame(benchmark::State& state) {
    Match match(3, {.character = kViking, .quickSkill = true});
    TimedFrames frames(match.game, true);
    Bot<TimedFrames> bot(frames);
    for ([[maybe_unused]] auto kill : state) bot.kill(Aim::Head);
    state.counters["frames"] = static_cast<double>(frames.milliseconds.size());
    state.counters["p50ms"] = percentile(frames.milliseconds, 0.5);
    state.counters["p99ms"] = percentile(frames.milliseconds, 0.99);
    state.counters["maxms"] = percentile(frames.milliseconds, 1);
    // The first frame makes every picture of the scene, as any scene's first frame does.
    reportAfterFirst(state, frames);
    state.counters["drawCalls"] = frames.mostDrawCalls;
}
BENCHMARK(busiestBattleFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
