// The rig's set-up, its poses and its collapse. Shooting, the weapon and the skill have files of their own.

#include "battle/fighter/QuiverlingController.h"

#include "battle/Stage.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/rig/StickmanStartGenerator.h"
#include "battle/weapons/BowGuideController.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Resources.h"

namespace {

struct StateSetup {
    const char* name;
    int layer;
    float weight;
    float speed;
};

/// A higher layer poses over the lower ones. The aim and the draw stand still, because they are scrubbed.
constexpr StateSetup kStates[] = {
    {QuiverlingController::idleState, 0, 0.1f, 1},
    {QuiverlingController::skillState, 0, 1, 1},
    {QuiverlingController::pullingState, 1, 1, 0},
    {QuiverlingController::bowingState, 2, 1, 0},
    {QuiverlingController::beHitState, 3, 1, 1},
    {QuiverlingController::walkToWardState, 4, 0.2f, 1},
    {QuiverlingController::walkBackWardState, 4, 0.2f, 1},
    {QuiverlingController::walkStopState, 4, 0.2f, 1},
};

/// Seconds from the death until only the physics moves the bones.
constexpr float kLastPoseSeconds = 0.02f;

}  // namespace

void QuiverlingController::whenCreated() {
    // Looked up at creation and kept, because die() moves the rig out from under its fighter.
    parentCharacter = node().findAbove<QuiverlingCharacter>();
}

void QuiverlingController::firstFrame() {
    // A rig killed before its first frame must skip this, or its bones would be made static again
    // and the ragdoll would hang in place.
    if (!alive) return;
    startGenerator().enableJoints(false);
    startGenerator().beStatic(true);
    prepareStates();
    addSkillDriver();
    UpdateWeapon();
}

StickmanStartGenerator& QuiverlingController::startGenerator() const {
    return get<StickmanStartGenerator>();
}

void QuiverlingController::prepareStates() {
    for (const StateSetup& setup : kStates) {
        AnimationState* state = anim().findState(setup.name);
        // A rig may lack some of these states; they are skipped.
        if (!state) continue;
        state->layer = setup.layer;
        state->weight = setup.weight;
        state->speed = setup.speed;
    }
}

// A negative draw or aim means no change: bowling(0.5, -1) draws the bow halfway and leaves the
// aim alone. Mind the order, as setBow takes the aim first.
void QuiverlingController::bowling(float draw, float aim) {
    if (!alive) return;
    onBowPulling();
    setBow(aim, draw);
    if (draw >= 0) normalizedArrowForce = draw;
    if (aim >= 0) normalizedAngle = aim;
}

// Starts both aiming states if needed, then sets each one's position directly, since their speed
// is 0 and time would not move them. The pulling state stands for the pair in the test, which
// holds because stopAiming stops both.
void QuiverlingController::setBow(float bowing, float pulling) {
    if (!alive) return;
    Animator& animator = anim();
    if (!animator.isPlaying(pullingState)) {
        animator.play(pullingState);
        animator.play(bowingState);
        animator.stop(idleState);
    }
    if (bowing >= 0) animator.state(bowingState).setNormalizedTime(clamp01(bowing));
    if (pulling >= 0) animator.state(pullingState).setNormalizedTime(clamp01(pulling));
    // Applies the pose now, so that the bones match the new aim when this returns.
    animator.sample();
}

// Also the answer to a thaw. The aiming states have to stop first: they lie on higher layers and
// would go on posing over idle.
void QuiverlingController::idle() {
    if (!alive) return;
    stopAiming();
    anim().restart(idleState);
    anim().sample();
}

void QuiverlingController::shotAnim() {
    if (!alive) return;
    stopAiming();
    anim().restart(shotState);
    anim().queue(idleState);
}

void QuiverlingController::beHit() {
    if (alive) anim().restart(beHitState);
}

void QuiverlingController::play(const char* state) {
    if (alive) anim().play(state);
}

void QuiverlingController::stopAiming() {
    anim().stop(bowingState);
    anim().stop(pullingState);
}

// Inactive nodes are searched too, so a guide that is switched off can still be found and shown.
BowGuideController* QuiverlingController::guide() const {
    return node().findBelow<BowGuideController>(Search::IncludeInactive);
}

void QuiverlingController::showGuide(Vec2 v, Vec2 a, Color color) {
    if (auto* preview = guide()) preview->preview(v, a, color);
}

void QuiverlingController::hideGuide() {
    if (auto* preview = guide()) preview->hide();
}

// Only the first call counts. The body must be limp before the impulse, as a static one would not
// move. The animator then holds the start of idle until it is switched off. Last, the rig moves to
// the stage, so the ragdoll remains when the fighter's own node is destroyed.
void QuiverlingController::die(RigidBody* beHitRigidbody, Vec2 contactForce) {
    if (!std::exchange(alive, false)) return;
    hideGuide();
    goLimp();
    if (beHitRigidbody) beHitRigidbody->addImpulse(contactForce);

    anim().restart(idleState);
    anim().state(idleState).speed = 0;
    callAfter(kLastPoseSeconds, [this] { anim().setEnabled(false); });

    node().setParent(stageOf(node()));
    if (destroyDelay >= 0) node().destroy(destroyDelay);
}

// Reverses what firstFrame set up: the bones leave their static state and the joints that tie them
// together come on. Inactive parts are included, so one that is switched on later has the
// ragdoll's material too.
void QuiverlingController::goLimp() {
    const auto flesh = resources().loadAsset<PhysicsMaterial>(kRagdollMaterial);
    for (Collider* collider : node().findAllBelow<Collider>(Search::IncludeInactive))
        collider->material = flesh;

    startGenerator().beStatic(false);
    startGenerator().enableJoints(true);
    startGenerator().resetHingeJoint2D();
    for (FixedJoint* joint : node().findAllBelow<FixedJoint>(Search::IncludeInactive)) {
        joint->autoConfigureConnectedAnchor = false;
    }
}
