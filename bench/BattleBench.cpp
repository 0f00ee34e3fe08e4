#include <benchmark/benchmark.h>

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/modes/BattleSceneController.h"
#include "core/prefs/GuidePref.h"
#include "core/scene/SceneManager.h"
#include "support/Bot.h"
#include "support/TemporaryFolder.h"

namespace {

/// Stops the clock while the bot looks, which is no part of the game's work.
class TimedGame : public Playtest {
public:
    using Playtest::Playtest;

    benchmark::State* clock = nullptr;

    std::vector<SeenFighter> fighters() const {
        if (clock) clock->PauseTiming();
        auto seen = Playtest::fighters();
        if (clock) clock->ResumeTiming();
        return seen;
    }
};

/// A bot plays an undrawn match from that many kills on. The counter says how many times faster than real
/// time it runs; the aim is 100.
void BattleWithoutDrawing(benchmark::State& state) {
    const TemporaryFolder profile;
    TimedGame game({.profile = profile.path()}, {});
    for (const auto& guide : {GuidePref::isAimingGuided, GuidePref::isBoomGuided, GuidePref::isItemGuided})
        guide.setValue(true);
    game.load(scenes::kPlayingLeft);

    Bot bot(game);
    bot.awaitEnemy();
    BattleSceneController& match = *BattleSceneController::current();
    match.player->health().setMaximumHealth(1e6f);
    match.player->immortal = true;
    while (match.atomscore < state.range(0) && bot.kill()) {
    }

    game.clock = &state;
    const double start = gameTime().now();
    for ([[maybe_unused]] auto step : state) bot.kill();
    state.counters["timesRealTime"] = {gameTime().now() - start, benchmark::Counter::kIsRate};
}
BENCHMARK(BattleWithoutDrawing)->Arg(0)->Arg(20)->Iterations(19)->Unit(benchmark::kMillisecond);

}  // namespace
