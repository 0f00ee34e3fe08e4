#include <algorithm>
#include <chrono>
#include <numeric>

#include <benchmark/benchmark.h>

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/modes/BattleSceneController.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/prefs/GuidePref.h"
#include "core/scene/SceneManager.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Painter.h"
#include "support/Bot.h"
#include "support/TemporaryFolder.h"

namespace {

/// The character whose skill is the heaviest on the frame: a swing that throws whoever it meets.
constexpr int kViking = 6;

/// A match against the computer from that many kills on, its tutorials seen.
struct Match {
    explicit Match(int kills, bool withSkill = false) {
        for (const auto& guide :
             {GuidePref::isAimingGuided, GuidePref::isBoomGuided, GuidePref::isItemGuided})
            guide.setValue(true);
        if (withSkill) {
            ShopArmorList::armors()[kViking].pref().buy();
            ShopArmorList::setCurrentArmor(kViking);
        }
        game.load(scenes::kPlayingLeft);
        bot.awaitEnemy();
        BattleSceneController& battle = *BattleSceneController::current();
        battle.player->health().setMaximumHealth(1e6f);
        battle.player->immortal = true;
        // A video pickup then pays at once, instead of asking for a video that nobody would watch.
        battle.player->forceUseVideoReward = true;
        if (withSkill) battle.player->archer()->SkillLoadingTime = 1;
        while (battle.atomscore < kills && bot.kill()) {
        }
    }

    TemporaryFolder profile;
    Playtest game{{.profile = profile.path()}, {}};
    Bot<> bot{game};
};

/// Plays like a `Playtest` for a bot, and times each frame, with its draw list if `paint`, but not the bot's
/// looking.
class TimedFrames {
public:
    TimedFrames(Playtest& game, bool paint) : game_(game), paint_(paint) {}

    std::vector<Playtest::SeenFighter> fighters() const { return game_.fighters(); }
    void wait(float duration) {
        const double end = gameTime().realNow() + duration - 0.5 / Playtest::kFramesPerSecond;
        while (gameTime().realNow() < end) time([this] { game_.frame(); });
    }
    void press(Vec2 at, int finger) {
        time([&] { game_.press(at, finger); });
    }
    void move(Vec2 to, int finger) {
        time([&] { game_.move(to, finger); });
    }
    void release(Vec2 at, int finger) {
        time([&] { game_.release(at, finger); });
    }

    std::vector<double> milliseconds;
    int mostDrawCalls = 0;

private:
    template <class Frame>
    void time(Frame frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        if (paint_) Painter(atlas_, list_).scene();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mostDrawCalls = std::max(mostDrawCalls, static_cast<int>(list_.batches().size()));
    }

    Playtest& game_;
    bool paint_;
    Atlas atlas_;
    DrawList list_;
};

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

double percentile(std::vector<double> values, double fraction) {
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// Logic, physics and the draw list of the frames of a battle between two archers, in which the dead fall as
/// ragdolls and bleed and the player's skill goes off each second. The aim is 1 ms at the 99th percentile.
void busiestBattleFrame(benchmark::State& state) {
    Match match(3, true);
    TimedFrames frames(match.game, true);
    Bot<TimedFrames> bot(frames);
    for ([[maybe_unused]] auto kill : state) bot.kill(Aim::Head);
    state.counters["frames"] = static_cast<double>(frames.milliseconds.size());
    state.counters["p50ms"] = percentile(frames.milliseconds, 0.5);
    state.counters["p99ms"] = percentile(frames.milliseconds, 0.99);
    state.counters["maxms"] = percentile(frames.milliseconds, 1);
    // The first frame makes every picture of the scene, as any scene's first frame does.
    state.counters["maxAfterFirstms"] =
        *std::max_element(frames.milliseconds.begin() + 1, frames.milliseconds.end());
    state.counters["drawCalls"] = frames.mostDrawCalls;
}
BENCHMARK(busiestBattleFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
