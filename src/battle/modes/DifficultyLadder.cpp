/*
 * Raises the difficulty at exact kill counts. A call of climb() may retune the values shared by
 * the computer archers, and may trigger one further change, such as walking archers, the barrier
 * or a second spawner. The tuning is static and outlasts a battle, so resetArchers() has to
 * restore the first row before the next.
 */
#include "battle/modes/DifficultyLadder.h"

#include "battle/ai/AutomaticSpawnController.h"
#include "battle/ai/AutomaticStickmanController.h"
#include "battle/arena/Walking.h"
#include "battle/modes/BattleSceneController.h"
#include "battle/rig/StickmanUpdater.h"
#include "core/util/UniGOFunc.h"
#include "engine/scene/World.h"

namespace {

struct Marksmanship {
    int kills;
    int perfectShotCountMin;
    int perfectShotCountMax;
    float shootDelay;
};

// A row holds until the next is reached: at 12 kills the row of 10 still applies, with
// perfect-shot counts of 1 to 3 and a delay of 3.5.
constexpr Marksmanship kMarksmanship[] = {
    {0, 3, 6, 4.5f}, {4, 2, 4, 4.5f}, {10, 1, 3, 3.5f}, {15, 1, 2, 3.5f}, {20, 1, 1, 3.5f}, {30, 1, 1, 3},
};

// The other rungs, in kills.
constexpr int kArchersWalk = 4;
constexpr int kBarrierRises = 7;
constexpr int kPlayerWalks = 12;
constexpr int kSecondArcher = 20;
constexpr int kFirstToughens = 50;
constexpr int kSecondToughens = 60;

/// Time for the last archer of a replaced spawner to fall.
constexpr float kOldSpawnerLifetime = 10;

void tuneArchers(const Marksmanship& rung) {
    AutomaticStickmanController::perfectShotCountMin = rung.perfectShotCountMin;
    AutomaticStickmanController::perfectShotCountMax = rung.perfectShotCountMax;
    AutomaticStickmanController::shootDelay = rung.shootDelay;
}

}  // namespace

void DifficultyLadder::resetArchers() {
    tuneArchers(kMarksmanship[0]);
}

void DifficultyLadder::climb(BattleSceneController& scene, int kills) {
    for (const Marksmanship& rung : kMarksmanship) {
        // This tests equality, not a threshold: a count that is skipped loses its rung, so the
        // caller has to raise `kills` by one at a time.
        if (rung.kills == kills) tuneArchers(rung);
    }
    switch (kills) {
        case kArchersWalk:
            for (auto* spawner : world().findAll<AutomaticSpawnController>()) spawner->isStickmanMove = true;
            break;
        case kBarrierRises:
            if (scene.barrierPanel) scene.barrierPanel->setActive(true);
            break;
        case kPlayerWalks:
            if (scene.playerAlive) moveBowquill(scene.playingStickman);
            // The template is changed too, because later fighters are cloned from it.
            moveBowquill(scene.playerPrefab);
            break;
        case kSecondArcher: twoStickman(scene); break;
        case kFirstToughens:
        case kSecondToughens: stickmanSuperHealth(); break;
        default: break;
    }
}

void DifficultyLadder::moveBowquill(const Node* player) {
    if (player) walking::start(*player->findBelow<StickmanUpdater>(Search::IncludeInactive));
}

void DifficultyLadder::stickmanSuperHealth() {
    for (auto* spawner : world().findAll<AutomaticSpawnController>()) {
        // A spawner that returns false passes the rung on to the next. The first to return true
        // ends the search, so one rung toughens at most one spawner.
        if (spawner->superHealth()) return;
    }
}

void DifficultyLadder::twoStickman(const BattleSceneController& scene) {
    // The flag is raised before the checks below, so a scene that lacks the areas or a spawner is
    // not tried again.
    if (std::exchange(usedTwoStickman, true)) return;
    Node* areas = world().findNode(kTwoSpawnersName);
    auto* spawner = world().find<AutomaticSpawnController>();
    if (!areas || !spawner) return;

    const auto fill = [&](Node& placeholder) -> AutomaticSpawnController& {
        AutomaticSpawnController& copy = cloneSpawner(*spawner, *areas);
        UniGOFunc::updateSameSize(placeholder, copy.node());
        placeholder.destroy();
        return copy;
    };
    // Child 1 goes first, because removing the later sibling cannot shift the index of child 0.
    fill(areas->child(1));
    AutomaticSpawnController& second = fill(areas->child(0));
    if (scene.secondSpawnerStartsOver()) second.score = 0;
    areas->name += "[Updated]";

    spawner->node().destroy(kOldSpawnerLifetime);
    // Both copies are made from this component, so it can go only now, while its node lingers.
    spawner->remove();
}

AutomaticSpawnController& DifficultyLadder::cloneSpawner(const AutomaticSpawnController& spawner,
                                                         Node& parent) {
    Node& copy = parent.addChild(spawner.node().name);
    instantiate(spawner.node().child(0), copy);
    instantiate(spawner.node().child(1), copy);
    return UniGOFunc::CopyComponent(spawner, copy);
}
