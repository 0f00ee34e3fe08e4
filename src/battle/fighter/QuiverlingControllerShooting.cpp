// A shot, from the release of the string to the hit.
//
// Its waits are delayed calls, not routines: those go on while the fighter is hidden, so it can never come
// back with a shot that is pending for ever or a bow that is never reloaded.

#include "battle/Layers.h"
#include "battle/Stage.h"
#include "battle/fighter/CharacterDamageReceiver.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/fighter/ShieldController.h"
#include "battle/weapons/WeaponAnimationController.h"
#include "battle/weapons/WeaponParts.h"
#include "core/achievements/ArchievementList.h"
#include "core/scene/SceneManager.h"
#include "core/util/TriggerEnterExitCallback2D.h"
#include "core/util/UniGOFunc.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace {

// releaseFrom hides a point as its arrow leaves, so a hidden point has nothing to shoot until
// showArrowPoints shows it again.
bool isLoaded(const WeaponGenerator* point) {
    return point && point->node().isActive();
}

void countKill(int weaponID, const QuiverlingCharacter& victim) {
    const std::string& scene = world().sceneName();
    const bool singlePlayer = scene == scenes::kPlayingLeft || scene == scenes::kPlayingRight;
    // Kills in other scenes count for nothing. In the two-player scene the weapon and headshot
    // achievements advance, but not the general count of killed enemies.
    if (!singlePlayer && scene != scenes::kTwoPlayer) return;

    auto& achievements = ArchievementList::instance();
    if (achievements.AchievementWeaponKillEnemy() == weaponID) achievements.addWeaponKillEnemyAchievement(1);
    if (victim.headshot) achievements.addHeadshotArchievement(1);
    if (singlePlayer) achievements.addKillEnemyArchievement(1);
}

}  // namespace

bool QuiverlingController::isShootable() const {
    // One loaded point is enough: with three points of which one is reloading, the other two can
    // still shoot.
    return !UsingSkill && std::ranges::any_of(arrowPosition, isLoaded);
}

void QuiverlingController::shot(float arrowForce, float angle, Vec2 destPos) {
    if (!alive) return;
    // NaN needs its own test because it compares false with everything, so `arrowForce < 0` alone
    // would let it through to the launch.
    if (std::isnan(arrowForce) || arrowForce < 0 || !isShootable()) return idle();

    const float length = anim().state(shotState).length();
    // With a clip of 0.8 seconds and a `delayShot` of 0.5 the arrows leave after 0.4 seconds,
    // while the super arrow is counted off at 0.8. That order matters: counting it off can change
    // the weapon, and with it the points from which this shot still has to leave.
    _shot(arrowForce, angle, destPos, length * delayShot);
    // This runs for plain shots too. addSuperArrow stops at zero, so with none left it changes
    // nothing.
    minusSuperArrow(length);
    shotAnim();
}

void QuiverlingController::_shot(float speed, float angle, Vec2 dest, float delay) {
    // A second call before the release is dropped, so one release at most is pending. Speed, angle
    // and destination are fixed by the call that got through, whereas `arrowPosition` is read only
    // at the release.
    if (std::exchange(inShooting, true)) return;
    callAfter(delay, [this, speed, angle, dest] {
        inShooting = false;
        for (WeaponGenerator* point : arrowPosition) {
            if (isLoaded(point)) releaseFrom(*point, speed, angle, dest);
        }
        // Raised once per shot, not once per arrow, and after `latestArrow` has been set to the
        // last one released.
        OnArrowShoot();
    });
}

void QuiverlingController::releaseFrom(WeaponGenerator& point, float speed, float angle, Vec2 dest) {
    // Hiding the point is what marks it as empty. The reload must be scheduled with it, or the
    // point would stay unloaded until the next change of weapon.
    point.node().setActive(false);
    reloadArrow(arrowLoadingTime);

    // The offset turns the arrow only; the speed is worked out for the angle aimed at. At 30
    // degrees, points with offsets of -5, 0 and 5 turn their arrows to 25, 30 and 35, and each
    // asks for the speed that fits 30.
    ArrowController& arrow = genNewArrow(point, angle + point.angleOffset);
    const float aimedSpeed = arrow.angleToSpeedToDestination(angle, dest);
    arrow.shot(std::isnan(aimedSpeed) ? speed : aimedSpeed);
    latestArrow = arrow;
}

ArrowController& QuiverlingController::genNewArrow(const WeaponGenerator& point, float angle) {
    Node& arrow = instantiate(*point.arrowPrefab, stageOf(node()));
    // A left-facing shot mirrors the arrow and takes half a turn off its angle, so an aim of 150
    // degrees becomes a rotation of -30 on a flipped sprite, which still points to 150. The test
    // of the scale keeps an arrow that is already mirrored from being flipped back.
    if (facesLeft()) {
        if (arrow.worldScale().x > 0) arrow.setScale(arrow.scale() * Vec2{-1, 1});
        angle -= 180;
    }
    arrow.setWorldRotation(angle);
    centerOn(arrow, centerOf(point.node()));
    // Clear the trails only after the move, or they would draw a streak from the place of creation
    // to the bow.
    clearTrails(arrow);

    if (controlArrowLayer) {
        const int layer = node().layer == layers::kStickmanA ? layers::kArrowA : layers::kArrowB;
        // Colliders on child nodes go by the layer of their own node, so the root's layer alone
        // would not be enough.
        for (Node* part : arrow.subtree()) part->layer = layer;
    }
    spareOwnGear(arrow);

    arrow.add<TriggerEnterExitCallback2D>().onTriggerEnter.add(*this,
                                                               &QuiverlingController::OnArrowTriggerEnter);
    auto& controller = arrow.get<ArrowController>();
    // This handler is added before arrowHit because it has to see the victim's health before the
    // damage. arrowHit is added without an object, so it does not depend on this fighter still
    // being there.
    controller.onHit.add(*this, &QuiverlingController::OnArrowHit);
    controller.onHit.add(&QuiverlingController::arrowHit);
    return controller;
}

// Pairs each collider of the arrow with each spared one, inactive ones included. The shield is
// looked up as the arrow is made, so one that goes up later is not spared. Null entries are
// skipped, since a shield may have no collider.
void QuiverlingController::spareOwnGear(const Node& arrow) const {
    std::vector<Ref<Collider>> gear = ignoreList;
    if (const ShieldController* shield = parentCharacter->shield()) gear.emplace_back(shield->objCollider());
    for (Collider* collider : arrow.findAllBelow<Collider>(Search::IncludeInactive)) {
        for (Collider* spared : gear) {
            if (spared) physics().ignoreCollision(*collider, *spared);
        }
    }
}

void QuiverlingController::minusSuperArrow(float delay) {
    callAfter(delay, [this] { addSuperArrow(-1); });
}

void QuiverlingController::reloadArrow(float delay) {
    callAfter(delay, [this] { showArrowPoints(); });
}

void QuiverlingController::OnArrowHit(float damage, ArrowController& arrow, const Contact& collision) {
    auto* victim = collision.other->node().findAbove<QuiverlingCharacter>();
    const bool byPlayer = parentCharacter && !parentCharacter->dieforCoin;
    // Only a victim still alive before this hit can become a kill, so arrows that strike a body
    // earn nothing. healthEnd looks again once the damage is in.
    if (victim && victim->health().currentHealth > 0 && byPlayer)
        start(healthEnd(victim, parentCharacter->weaponID));
    onArrowHit(damage, arrow, collision);
    UniGOFunc::removeAllComponent<ColliderCallbackInterface>(arrow.node());
}

void QuiverlingController::arrowHit(float damage, ArrowController& arrow, const Contact& collision) {
    // The search goes upwards from the collider, so a hit on a limb reaches the receiver of the
    // whole fighter.
    auto* receiver = collision.other->node().findAbove<CharacterDamageReceiver>();
    if (!receiver) return;
    arrow.stopDestroy();
    receiver->beHit(damage, &collision);
}

Routine QuiverlingController::healthEnd(Ref<QuiverlingCharacter> victim, int weaponID) {
    // Two arrows may strike in the same frame and start this twice. Both then find the health at
    // zero, but the first sets `killCounted` and the second counts nothing. The victim is tested
    // again because it may be gone by now.
    co_await endOfFrame();
    if (!victim || victim->health().currentHealth > 0) co_return;
    if (!std::exchange(victim->killCounted, true)) countKill(weaponID, *victim);
}
