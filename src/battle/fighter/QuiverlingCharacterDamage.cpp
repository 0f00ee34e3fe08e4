// How a fighter is hurt, and how it dies.

#include "battle/Layers.h"
#include "battle/Stage.h"
#include "battle/arena/MovableObject.h"
#include "battle/fighter/BloodController.h"
#include "battle/fighter/FreezeElement.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/fighter/ShieldController.h"
#include "battle/items/CoinTakeController.h"
#include "battle/modes/PlayingSceneController.h"
#include "battle/rig/ObjectBreakout.h"
#include "core/util/UniGOFunc.h"
#include "core/util/UniversalFunc.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"

namespace {

constexpr float kHeadshotFactor = 3;
/// How far in front of the fighter the headshot caption appears.
constexpr float kCaptionGap = 30;

/// The damage that sprays blood at its template's own rate.
constexpr float kFullBleedDamage = 70;
constexpr float kBleedSeconds = 0.12f;
constexpr float kLethalBleedSeconds = 0.13f;

/// A killing hit also lifts the body a little, and throws it up to this many times as hard.
constexpr Vec2 kDeathLift{0, 50};
constexpr float kHardestThrow = 1.7f;

constexpr int kCoinWorth = 10;
constexpr int kHeadshotCoinWorth = 15;
constexpr Vec2 kCoinAboveHead{0, 35};

/// The first of the fighter's limbs along a ray.
std::optional<RayHit> limbAlong(const QuiverlingCharacter& fighter, Vec2 origin, Vec2 direction) {
    // Triggers are left out, and limbs of other fighters are passed over, so a fighter standing in
    // between does not stop the ray.
    for (const RayHit& hit : physics().raycastAll(origin, direction, kInfinity, {.triggers = false})) {
        const Node& part = hit.collider->node();
        if (part.findAbove<QuiverlingCharacter>() != &fighter) continue;
        // A limb without a body is no use here, since die() pushes the body that was struck.
        if (hit.collider->body() && part.layer != layers::kIntangible) return hit;
    }
    return std::nullopt;
}

}  // namespace

// The factor applies before anything reads the damage: 30 on the head becomes 90, for the blood as
// well as for the health. The impact has to be recorded before suffer(), because a lethal hit runs
// die() from inside it, and die() reads lastImpactInfo. A blast has no collision, so it clears the
// old impact and the fighter just collapses.
void QuiverlingCharacter::beHit(float healthDamage, const Contact* collision) {
    lastHitHeadshot = collision && isHead(*collision->other);
    if (lastHitHeadshot) {
        headshot = true;
        healthDamage *= kHeadshotFactor;
        headShotTip();
    }
    lastImpactInfo.reset();
    if (collision) {
        bleed(*collision->other, collision->points.front().point, -collision->relativeVelocity, healthDamage);
    }
    suffer(healthDamage, lastHitHeadshot ? HealthChangeType::headshot : HealthChangeType::damage);
}

// A ray that meets no limb still does its damage, but draws no blood and leaves no impact to fall
// by.
void QuiverlingCharacter::beHit(float healthDamage, Vec2 CollisionPoint, Vec2 CollisionVector) {
    lastHitHeadshot = false;
    lastImpactInfo.reset();
    if (const auto hit = limbAlong(*this, CollisionPoint, CollisionVector)) {
        bleed(*hit->collider, hit->point, CollisionVector, healthDamage);
    }
    suffer(healthDamage, HealthChangeType::damage);
}

bool QuiverlingCharacter::isHead(const Collider& collider) const {
    const Node& part = collider.node();
    return UniversalFunc::isExist(part.name, x2DamageName) ||
           (part.parent() && UniversalFunc::isExist(part.parent()->name, x2DamageName));
}

void QuiverlingCharacter::bleed(Collider& struck, Vec2 point, Vec2 force, float healthDamage) {
    lastImpactInfo = {struck.body(), struck, force};

    BloodController& blood = BloodController::spray(&struck.node(), point);
    // It spurts back the way the hit came; on a mirrored rig that takes the opposite rotation.
    blood.node().setWorldRotation((facesLeft() ? force : -force).angle());
    // Damage equal to the health left is lethal: 40 against 40 does not survive.
    blood.duration = survives(healthDamage) ? kBleedSeconds : kLethalBleedSeconds;
    blood.rateOverTimeScale = healthDamage / kFullBleedDamage;
}

// The hurt voice is only for a hit that is survived, as die() plays the other one. The rig
// flinches before the health drops, because afterwards it may be dead and would ignore the call.
void QuiverlingCharacter::suffer(float healthDamage, HealthChangeType reason) {
    healthChanges.push_back(reason);
    if (survives(healthDamage)) beHitSoundPlay(false);
    if (isAlive()) archer()->beHit();
    health().addHealth(-healthDamage);
}

void QuiverlingCharacter::headShotTip() {
    const Rect body = node().rect();
    // The caption stands on the side the fighter looks to: for a body from -20 to 20 it is at x =
    // 50, or at -50 when facing left.
    const float x = facesLeft() ? body.min.x - kCaptionGap : body.max.x + kCaptionGap;
    instantiate(kHeadshotTemplate, &node()).setPosition({x, body.max.y});
}

// Removes the overlays by their nodes, so the ice does not thaw the fighter and raise onUnfreeze
// on the way. A force of (100, 0) becomes (100, 50) with the lift, and at most (170, 85) after the
// random factor.
void QuiverlingCharacter::die() {
    destroyComponent<ShieldController>();
    destroyComponent<FreezeElement>();
    if (!lastImpactInfo) return die(nullptr, {});
    die(lastImpactInfo->Rigidbody, (lastImpactInfo->Force + kDeathLift) * rng().real(1, kHardestThrow));
}

// Runs its course once, since the rig is no longer alive on a second call. An immortal fighter
// keeps its rig and its health as they are.
void QuiverlingCharacter::die(RigidBody* beHitRigidbody, Vec2 force) {
    if (!isAlive()) return;
    if (immortal) return onDie();

    stopMove();
    beHitSoundPlay(true);
    // This must come before the rig dies, for then it moves to the stage and its pieces are no
    // longer below this node.
    for (auto* piece : node().findAllBelow<ObjectBreakout>(Search::IncludeInactive)) piece->setEnabled(true);
    archer()->stopRoutines();
    // Calls are cancelled before the rig's die(), which schedules one of its own to switch the
    // animator off.
    archer()->cancelCalls();
    archer()->die(beHitRigidbody, force);
    // Does nothing when the health itself brought the death. After a direct call it empties the
    // bar, which raises the health's onDie and comes back to die(); the rig is dead by then, so
    // that inner call stops at the isAlive test.
    health().addHealth(-health().maximumHealth);

    if (dieforCoin && PlayingSceneController::playing) dropCoin();
    if (destroyDelay >= 0) node().destroy(destroyDelay);
    onDie();
}

void QuiverlingCharacter::stopMove() {
    UniGOFunc::removeAllComponent<MovableObject>(node());
    tween::stopAll(node());
}

void QuiverlingCharacter::dropCoin() {
    const Node& rig = archer()->node();
    // The coin hangs under the stage, so it outlasts this node, which may be destroyed at once.
    Node& coin = instantiate(kCoinTemplate, stageOf(node()));
    coin.setWorldPosition(rig.toWorld(rig.rect().pointAt(anchor::kTop) + kCoinAboveHead));
    // Any headshot during the fighter's life earns the higher worth, not only a final one.
    coin.get<CoinTakeController>().cost = headshot ? kHeadshotCoinWorth : kCoinWorth;
}
