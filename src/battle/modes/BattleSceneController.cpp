/*
 * Runs what battles against computer archers share: it clones the player's fighter from an
 * inactive template, replaces it on request after a death and keeps score. A death lowers
 * `playerAlive` and is then passed to the derived scene, which decides whether generatePlayer() is
 * called again. Kills arrive through countKill(), which updates the total, the score bar and the
 * difficulty ladder.
 */
#include "battle/modes/BattleSceneController.h"

#include "battle/Layers.h"
#include "battle/fighter/DragConsoleController.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/fighter/ShieldController.h"
#include "battle/modes/PlayingSceneController.h"
#include "battle/modes/ScoreBarController.h"
#include "battle/rig/StickmanUpdater.h"
#include "core/catalogue/WeaponPref.h"
#include "core/scene/SceneManager.h"
#include "core/services/GlobalFunction.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/StateAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace {

/// The barrier rests and turns by turns, each for this many seconds.
constexpr float kBarrierSpell = 60;

constexpr float kRespawnShieldSeconds = 5;
/// A fighter needs these frames to get ready for a shield.
constexpr int kRespawnShieldFrames = 2;

}  // namespace

int BattleSceneController::pointsFor(const QuiverlingCharacter& killed) {
    return killed.lastHitHeadshot ? 2 : 1;
}

void BattleSceneController::whenCreated() {
    current_ = this;
    // A match that was left half-way has not lowered it, and the archers of this battle would drop coins.
    PlayingSceneController::playing = false;
    DifficultyLadder::resetArchers();
}

void BattleSceneController::firstFrame() {
    if (scoreBar) scoreBar->initValue(score);
    // The two timers share a period of 120 seconds but start 60 apart: turning begins at 60, 180
    // and 300 seconds and stops at 120, 240 and 360.
    callEvery(kBarrierSpell, 2 * kBarrierSpell, [this] { rotateBarrier(); });
    callEvery(2 * kBarrierSpell, 2 * kBarrierSpell, [this] { unRotateBarrier(); });
    start(UniGOFunc::endFrameCoroutine([this] { generatePlayer(); }));
}

void BattleSceneController::countKill(int points) {
    score += points;
    if (scoreBar) scoreBar->addScore(points, {});
    // A kill is one step whatever its points: a headshot adds 2 to `score` but 1 to `atomscore`,
    // so the ladder, which acts on exact counts, meets each number in turn.
    ladder_.climb(*this, ++atomscore);
}

std::string BattleSceneController::playerWeapon() const {
    const auto* weapon = WeaponPref::getCurrentActiveWeapon();
    // With no weapon equipped, the first in the catalogue stands in, so that list must not be
    // empty.
    return (weapon ? *weapon : WeaponPref::weapons().front()).resourceName;
}

void BattleSceneController::generatePlayer() {
    if (std::exchange(playerAlive, true)) return;

    Node& clone = instantiate(*playerPrefab, playerPrefab->parent());
    clone.setSiblingIndex(playerPrefab->siblingIndex());
    clone.findBelow<DragConsoleController>(Search::IncludeInactive)->onDie.add(*this, [this] {
        // The flag drops before the derived scene hears of the death, because generatePlayer()
        // returns at once while it is set.
        playerAlive = false;
        onPlayerDie();
    });
    auto& holder = *clone.findBelow<StickmanUpdater>(Search::IncludeInactive);
    // The holder is given its template name while still inactive, and its fighter is read after
    // the activation.
    holder.stickmanName = playerWeapon();
    clone.setActive(true);
    adoptPlayer(clone, holder.stickman);
}

void BattleSceneController::adoptPlayer(Node& clone, QuiverlingCharacter* fighter) {
    // The old fighter must go first, while `playingStickman` still refers to it; one line later
    // the new clone would be destroyed instead.
    clearFallenPlayer();
    playingStickman = clone;
    player = fighter;
    if (!std::exchange(firstPlayer, false))
        start(UniGOFunc::JumpFrame([this] { giveRespawnShield(); }, kRespawnShieldFrames));
    onPlayerBuilt();
}

void BattleSceneController::clearFallenPlayer() {
    if (!playingStickman) return;
    playingStickman->destroy();
    // A ragdoll has left the tree of its holder.
    for (QuiverlingController* rig : world().findAll<QuiverlingController>()) {
        if (!rig->alive && rig->node().layer == layers::kStickmanA) rig->node().destroy();
    }
}

void BattleSceneController::giveRespawnShield() {
    // The fighter may have gone in the frames since this was scheduled.
    if (!player || !player->addShield(true, true, kRespawnShieldSeconds)) return;
    if (auto* source = player->shield()->find<AudioSource>()) {
        source->clip = "Respawn";
        source->play();
    }
}

void BattleSceneController::setBarrierRotating(bool rotating) {
    if (barrierPanel) barrierPanel->get<StateAnimator>().set("Rotate", rotating);
}

void BattleSceneController::toStartMenu() {
    SceneManager::startMenu();
}

void BattleSceneController::resetGame() {
    SceneManager::resetCurrentScene();
}

void BattleSceneController::shareButton() {
    GlobalFunction::onePlayerShareScore();
}
