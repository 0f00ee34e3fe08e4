#include <string>

#include <benchmark/benchmark.h>

#include "FirstFrames.h"
#include "Match.h"
#include "TimedFrames.h"
#include "battle/items/ItemSpawnController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace {

constexpr int kKills = 4;
/// Shots at the airdrops in the air after each kill, at most.
constexpr int kShotsAtAirdrops = 6;

/// Drops one of each kind of airdrop, pickups, videos and bombs, instead of waiting for the battle's
/// schedule.
void dropAirdrops() {
    for (ItemSpawnController* spawner : world().findAll<ItemSpawnController>()) spawner->genNewItem();
}

/// An airdrop in the air that has not been taken.
struct Airdrop {
    Vec2 place;
    Vec2 velocity;
    /// Switched off, or gone with the airdrop, once an arrow has taken it.
    Ref<Collider> trigger;

    bool isTaken() const { return !trigger || !trigger->isEnabled(); }
};

std::optional<Airdrop> anyAirdrop() {
    for (ItemSpawnController* spawner : world().findAll<ItemSpawnController>()) {
        for (Node* drop : spawner->node().children()) {
            const auto* body = drop->findBelow<RigidBody>();
            auto* trigger = drop->findBelow<Collider>();
            if (drop->isActiveInTree() && body && body->simulated && trigger && trigger->isEnabled())
                return Airdrop{trigger->worldCenter(), body->velocity, *trigger};
        }
    }
    return std::nullopt;
}

/// A bot plays a battle with that loadout: headshots, the skill going off each second, and each kind of
/// airdrop shot down after each kill. Its frames after the first are the ones that a player could feel.
void fighterFrames(benchmark::State& state, Loadout loadout) {
    for (auto _ : state) {
        Match match(0, loadout);
        TimedFrames frames(match.game, true);
        Bot<TimedFrames> bot(frames);
        int kills = 0;
        int taken = 0;
        for (; kills < kKills && bot.kill(Aim::Head); ++kills) {
            dropAirdrops();
            for (int shot = 0; shot < kShotsAtAirdrops && bot.awaitEnemy(); ++shot) {
                const auto airdrop = anyAirdrop();
                if (!airdrop) break;
                bot.shootAt(airdrop->place, airdrop->velocity);
                taken += airdrop->isTaken();
            }
        }
        reportAfterFirst(state, frames);
        state.counters["frames"] = static_cast<double>(frames.milliseconds.size());
        state.counters["kills"] = kills;
        state.counters["airdropsTaken"] = taken;
    }
}

}  // namespace

void registerFighterBenchmarks(const std::vector<std::string>& characters,
                               const std::vector<std::string>& weapons) {
    const auto add = [](const std::string& name, Loadout loadout) {
        benchmark::RegisterBenchmark(("fighterFrames/" + name).c_str(), fighterFrames, loadout)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    };
    for (int character = 0; character < std::ssize(characters); ++character)
        add("character:" + characters[character], {.character = character, .quickSkill = true});
    for (int weapon = 0; weapon < std::ssize(weapons); ++weapon)
        add("weapon:" + weapons[weapon], {.weapon = weapon, .quickSkill = true});
}
