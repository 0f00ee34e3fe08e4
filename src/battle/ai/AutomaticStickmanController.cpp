/*
 * Shoots for a computer archer on a repeating beat. Each beat picks the first enemy as rival,
 * settles force, aim and whether the shot should hit, and starts a routine that raises the bow,
 * draws it and lets go. The beat's length follows the shared shoot delay and the weapon's loading
 * time, and is worked out when the beat starts. A freeze cancels both the beat and a shot under
 * way; a thaw starts a new beat from the beginning. Death raises the event and removes the brain.
 */
#include "battle/ai/AutomaticStickmanController.h"

#include "battle/arena/MovableObject.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/modes/BattleSceneController.h"
#include "battle/rig/StickmanUpdater.h"
#include "engine/base/Random.h"

namespace {

constexpr float kFirstDecision = 0.5f;
/// The reload time at which shots come `shootDelay` apart; a slower weapon shoots less often.
constexpr float kReferenceLoadingTime = 0.2f;

// One shot, in seconds.
constexpr float kStartDelay = 1;
constexpr float kFullSweepDuration = 0.5f;
constexpr float kPullDuration = 0.3f;
constexpr float kShotDelay = 1;

constexpr float kLevelAim = 0.5f;
/// An archer this far above its rival may lob.
constexpr float kHighGround = 100;

constexpr float kAimed = 1;
constexpr float kNearMiss = -1;
/// Leaves that half of the bow's pose as it is.
constexpr float kUnchanged = -1;

bool walks(const Node& node) {
    return node.findAbove<MovableObject>() != nullptr;
}

// The path needs at least two points, and those after the second are ignored here.
Vec2 randomPointOnPath(const Node& path) {
    Vec2 low = path.child(0).worldPosition();
    Vec2 high = path.child(1).worldPosition();
    if (low.y > high.y) std::swap(low, high);
    return mix(low, high, rng().real(0, 1));
}

/// 0 is the rig's bottom and 1 its top.
float randomHeight(float randomHit) {
    // The band is centred on the rig's middle: 1 covers its whole height, 0.5 runs from 0.25 to
    // 0.75.
    if (randomHit >= 0) return rng().real(0.5f - 0.5f * randomHit, 0.5f + 0.5f * randomHit);
    const float miss = rng().real(randomHit, -randomHit);
    // Skips the rig itself: with -1, a draw of -0.3 stays below the bottom, while 0.3 becomes 1.3,
    // above the top.
    return miss < 0 ? miss : miss + 1;
}

}  // namespace

Vec2 AutomaticStickmanController::getRandomPosition(const Node& rig, float randomHit) {
    if (const auto* mover = rig.findAbove<MovableObject>())
        return randomPointOnPath(*mover->points) + Vec2{0, rig.worldRect().height() / 2};
    return {rig.worldPosition().x, rig.worldRect().pointAt({0, randomHeight(randomHit)}).y};
}

void AutomaticStickmanController::firstFrame() {
    archer = stickmanUpdater->stickman;
    // Without a fighter no beat is started, and the brain stays idle.
    if (!archer) return;
    archer->onDie.add(*this, &AutomaticStickmanController::onQuiverlingDie);
    archer->onFreeze.add(*this, &AutomaticStickmanController::orderFreeze);
    archer->onUnfreeze.add(*this, &AutomaticStickmanController::orderShootable);
    orderShootable();
}

void AutomaticStickmanController::orderShootable() {
    // Clears the old beat first, so that two never run side by side.
    orderFreeze();
    // A loading time of 0.4 with a delay of 4.5 gives a shot each 9 seconds. The period should
    // stay above the 2.8 seconds that the longest shot takes, or shots would overlap.
    const float period = shootDelay * archer->archer()->arrowLoadingTime / kReferenceLoadingTime;
    callEvery(kFirstDecision, period, [this] { orderShot(); });
}

void AutomaticStickmanController::orderFreeze() {
    stopRoutines();
    cancelCalls();
}

void AutomaticStickmanController::onQuiverlingDie() {
    onDie();
    remove();
}

void AutomaticStickmanController::updateRival() {
    const auto enemies = archer->enemies();
    rival = enemies.empty() ? nullptr : enemies.front();
}

void AutomaticStickmanController::orderShot() {
    const BattleSceneController* scene = BattleSceneController::current();
    // Skips this beat alone; the next one asks again.
    if (scene && scene->archersHoldFire()) return;
    updateRival();
    if (!rival) return;

    // With the default fields this lies between 200 and 600, as the maximum is added to the
    // minimum.
    const float force = minForce + rng().real(0, 1) * maxForce;
    const float aim = chooseAim();
    start(orderShot(aim, force, rival->archer()->node(), chooseRandomHit()));
}

// Lobbing needs a standing target more than 100 below, or a standing archer placed higher than 100
// in its parent. From a height of 300, a standing target at 150 qualifies. Otherwise the aim is
// the middle of the sweep, which the default angles make -0.1 degrees, almost level.
float AutomaticStickmanController::chooseAim() const {
    const Node& self = archer->node();
    const Node& target = rival->archer()->node();
    const bool looksDown = target.worldPosition().y < self.worldPosition().y - kHighGround && !walks(target);
    const bool standsHigh = self.position().y > kHighGround && !walks(self);
    return looksDown || standsHigh ? rng().real(minNAngle, maxNAngle) : kLevelAim;
}

// The limit is drawn anew for each shot. With a range of 3 to 6 and a count that starts at 1, two
// shots miss, the third hits if 3 is drawn, the fourth on 3 or 4, and the fifth surely. A hit puts
// the count back to 1.
float AutomaticStickmanController::chooseRandomHit() {
    const bool aimed =
        currentRivalPerfaceShotCount >= rng().integer(perfectShotCountMin, perfectShotCountMax);
    currentRivalPerfaceShotCount = aimed ? 1 : currentRivalPerfaceShotCount + 1;
    return aimed ? kAimed : kNearMiss;
}

// A level aim takes 1 + 0.25 + 0.3 + 1 = 2.55 seconds. The rival may vanish meanwhile, so it is
// held by a reference that is checked at the end, and the point to hit is chosen as the arrow
// leaves.
Routine AutomaticStickmanController::orderShot(float normalizedAngle, float force, Ref<Node> destination,
                                               float randomHit) {
    co_await seconds(kStartDelay);
    co_await bow(normalizedAngle, normalizedAngle * kFullSweepDuration);
    co_await pull(kPullDuration);
    co_await seconds(kShotDelay);
    shot(force, normalizedToAngle(normalizedAngle), destination, randomHit);
}

Routine AutomaticStickmanController::bow(float normalizedAngle, float duration) {
    return tweenValue(&AutomaticStickmanController::bowingUpdate, archer->automaticStickmanStartBowing,
                      normalizedAngle, duration);
}

Routine AutomaticStickmanController::pull(float duration) {
    return tweenValue(&AutomaticStickmanController::pullingUpdate, 0, 1, duration);
}

Routine AutomaticStickmanController::tweenValue(Update update, float from, float to, float duration) {
    // The tween runs on the fighter's node and can outlast this component, so each value first
    // checks that the brain still exists.
    const auto onValue = [self = Ref(this), update](float value) {
        if (self) (self.get()->*update)(value);
    };
    tween::number(archer->node(), from, to, onValue, {.duration = duration});
    // The tween is not awaited itself; this wait keeps the routine in step with it.
    co_await seconds(duration);
}

void AutomaticStickmanController::bowingUpdate(float value) {
    archer->archer()->bowling(kUnchanged, value);
}

void AutomaticStickmanController::pullingUpdate(float value) {
    archer->archer()->bowling(value, kUnchanged);
}

void AutomaticStickmanController::shot(float force, float angle, const Node* destination, float randomHit) {
    const Vec2 target =
        destination ? getRandomPosition(*destination, randomHit) : ArrowController::kNoDestination;
    archer->archer()->shot(force, angle, target);
}

// Facing left mirrors the angle about the vertical: a full aim is 49.9 degrees to the right and
// 130.1 to the left.
float AutomaticStickmanController::normalizedToAngle(float normalizedAngle) const {
    const float angle = mix(minimumAngle, maximumAngle, clamp01(normalizedAngle));
    return archer->facesLeft() ? 180 - angle : angle;
}
