// The launch and the flight. What happens at a contact is in ArrowControllerImpact.cpp.

#include "battle/weapons/ArrowController.h"

#include "battle/Stage.h"
#include "core/util/UniGOFunc.h"
#include "engine/animation/StateAnimator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float kVolume = 0.4f;
/// Up to these speeds a launch is silent, and an arrow tumbles instead of nosing into its path.
constexpr float kSilentSpeed = 20;
constexpr float kTumblingSpeed = 5;

// Null if the path names no child or the child has no particle system; the callers then do
// nothing.
ParticleSystem* particlesAt(const Node& arrow, const std::string& path) {
    const Node* child = arrow.findChild(path);
    return child ? child->find<ParticleSystem>() : nullptr;
}

}  // namespace

// Fills every slot, so that a contact soon after the launch reads the launch pose and not a
// leftover one.
void ArrowController::TransformRecord::reset(const Node& node) {
    statuses.fill({node.worldPosition(), node.worldRotation()});
}

void ArrowController::TransformRecord::updateRecord(const Node& node) {
    // Drops the oldest pose: A, B, C becomes B, C and the current one.
    std::shift_left(statuses.begin(), statuses.end(), 1);
    statuses.back() = {node.worldPosition(), node.worldRotation()};
}

void ArrowController::whenCreated() {
    if (!arrowShotSound) arrowShotSound = "shoot";
    if (!arrowFixedSound) arrowFixedSound = "arrowConnect";
    audioSource_ = node().findBelow<AudioSource>();
    if (!audioSource_) audioSource_ = node().add<AudioSource>();
    audioSource_->playOnCreate = false;
    audioSource_->volume = kVolume;

    status = ArrowStatus::idle;
    rigidBody().simulated = false;
    for (FixedJoint* joint : node().findAll<FixedJoint>()) joint->setEnabled(false);
    // The flag must be set after this line, because `realGravityScale()` applies the factor only
    // while it is false. A body at 2 with a `gravityScale` of 4 is set to 8 here, and later calls
    // return that 8 unmultiplied.
    rigidBody().gravityScale = realGravityScale();
    gravityApplied_ = true;
}

void ArrowController::firstFrame() {
    const auto ignored = UniGOFunc::getAllCollider2D(UniGOFunc::findWithTags(ignoreTags), false);
    for (Collider* own : node().findAllBelow<Collider>(Search::IncludeInactive)) {
        for (Collider* other : ignored) physics().ignoreCollision(*own, *other);
    }
}

float ArrowController::realGravityScale() const {
    return rigidBody().gravityScale * (gravityApplied_ ? 1 : gravityScale);
}

Vec2 ArrowController::gravity() const {
    return physics().gravity * realGravityScale();
}

void ArrowController::shot(float speed, float forceTime) {
    // Gravity grows by `gravityScale` and speed by its root, which keeps the arc. At 4, a speed of
    // 100 becomes 200 and the same path takes half the time.
    const Vec2 velocity = node().toWorldVector({1, 0}).normalized() * speed * std::sqrt(gravityScale);
    const Motion motion = getPositionAfterTime(node().worldPosition(), velocity, gravity(), forceTime);
    node().setWorldPosition(motion.position);
    rigidBody().velocity = motion.velocity;
    rigidBody().simulated = true;
    status = ArrowStatus::simulating;
    // Comes after the move, so that the record starts where the flight does.
    record_.reset(node());

    trigger("shot");
    startLifetime();
    if (speed > kSilentSpeed) audioSource_->playOneShot(arrowShotSound);
}

float ArrowController::angleToSpeedToDestination(float angle, Vec2 destPos) const {
    // The flight time t is the one for which the launch velocity v = d / t - a t / 2 lies along the heading.
    // Whatever has no solution (no destination, one above the line of fire, a level shot) comes out as not a
    // number by itself.
    const Vec2 heading = Vec2::fromAngle(angle);
    const float runPerRise = heading.x / heading.y;
    const Vec2 d = destPos - centerOf(node());
    const Vec2 a = gravity();
    // With k for `runPerRise`, setting v.x = k v.y gives t² = 2 (d.x - k d.y) / (a.x - k a.y). At
    // 45 degrees with d = (100, 0) and a = (0, -50), t is 2, `rise` is 50 and the speed about
    // 70.7.
    const float t = std::sqrt(-2 * (d.x - runPerRise * d.y) / (runPerRise * a.y - a.x));
    const float rise = d.y / t - a.y * t / 2;
    const float speed = Vec2{runPerRise * rise, rise}.length();
    // The cap applies to the real launch speed, and the division undoes the root that `shot()`
    // multiplies in. With a `gravityScale` of 4, a needed 900 is capped to 800 and returned as
    // 400, which `shot()` launches at 800. A capped shot no longer reaches `destPos`.
    return std::isnan(speed) ? speed : std::min(speed, maxForce) / std::sqrt(gravityScale);
}

ArrowController::Motion ArrowController::getPositionAfterTime(Vec2 p, Vec2 v, Vec2 a, float t) {
    return {p + v * t + a * (t * t / 2), v + a * t};
}

void ArrowController::fixedUpdate() {
    if (status != ArrowStatus::simulating) return;
    // Taken before the physics moves the arrow, so that at a contact the newest entry is still the
    // pose on the way in.
    record_.updateRecord(node());
    noseIntoPath();
}

void ArrowController::noseIntoPath() {
    const Vec2 velocity = rigidBody().velocity;
    if (velocity.length() <= kTumblingSpeed) return;
    // A mirrored arrow points against its rotation.
    const Vec2 heading = node().worldScale().x < 0 ? -velocity : velocity;
    // Wrapped so that the arrow turns the short way: a heading of 170 against a rotation of -170
    // gives -20, not 340.
    const float error = wrapDegrees(heading.angle() - node().worldRotation());
    // The torque grows with both the error and the speed: 90 degrees off at speed 200 with a scale
    // of 150 gives 0.5 * 200 * 150 = 15000.
    rigidBody().addTorque(error / 180 * velocity.length() * torqueScale);
}

void ArrowController::startLifetime() {
    if (destroyDelay >= 0) invokeDestroy(destroyDelay);
}

void ArrowController::invokeDestroy(float time) {
    // An arrow gets a lifetime at the launch and a new one on sticking. Without this the first
    // task would still run and remove the stuck arrow early.
    stopDestroy();
    destruction_ = callAfter(time, [this] { node().destroy(); });
}

void ArrowController::trigger(const char* name) {
    if (auto* anim = find<StateAnimator>()) anim->trigger(name);
}

void ArrowController::startParticle(const std::string& name) {
    if (auto* particles = particlesAt(node(), name)) particles->play();
}

void ArrowController::stopParticle(const std::string& name) {
    if (auto* particles = particlesAt(node(), name)) particles->stop();
}

void ArrowController::stopParticleAfter(const std::string& name, float delay) {
    if (auto* particles = particlesAt(node(), name))
        particles->callAfter(delay, [particles] { particles->stop(); });
}
