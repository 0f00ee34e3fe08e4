// Whether an arrow sticks in what it touches, and where. One that does not is left to the physics and
// bounces.

#include "battle/Layers.h"
#include "battle/Tags.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/fighter/ShieldController.h"
#include "battle/weapons/ArrowController.h"
#include "core/util/UniGOFunc.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"

namespace {

/// An arrow of sharpness 1 sticks at any stronger impact.
constexpr float kWeakestImpact = 0.1f;
/// An impact grows almost evenly with the speed, but falls off steeply as the shaft leaves its path.
constexpr float kSpeedExponent = 0.95f;
constexpr float kAlignmentExponent = 4;
/// How far along its path the arrow looks for the point where it entered.
constexpr float kLookAhead = 100;

/// The collider's node has the tag, or its body's node does.
bool bearsTag(const Collider& collider, std::string_view tag) {
    const RigidBody* body = collider.body();
    return collider.node().tag == tag || (body && body->node().tag == tag);
}

bool isShielded(const QuiverlingController& archer) {
    const QuiverlingCharacter* fighter = archer.parentCharacter;
    return archer.alive && fighter && fighter->node().findBelow<ShieldController>(Search::IncludeInactive);
}

/// Where the way from `from` to `to` first enters a collider of `target`.
std::optional<Vec2> entryInto(const Node& target, Vec2 from, Vec2 to) {
    if (from == to) return std::nullopt;
    for (const RayHit& hit : physics().raycastAll(from, to - from, distance(from, to))) {
        if (&hit.collider->node() == &target) return hit.point;
    }
    return std::nullopt;
}

}  // namespace

void ArrowController::contactBegan(const Contact& contact) {
    if (status != ArrowStatus::simulating) return;
    Collider& struck = *contact.other;
    if (!forceFixed) {
        noticeShield(struck);
        if (!mayStickIn(struck)) return;
    }
    if (!std::exchange(firstCollide, true)) trigger("firstCollide");

    const float impact = impactOf(contact);
    const bool sticks = forceFixed || std::isinf(sharpness) || impact > kWeakestImpact / sharpness;
    if (!sticks) return;
    if (refixPosition) sinkIn(contact, impact);
    fixTo(struck);
    startLifetime();
    onHit(damage, *this, contact);
}

void ArrowController::noticeShield(const Collider& struck) {
    if (!bearsTag(struck, tags::kShield)) return;
    const Node* bearer = struck.node().parent();
    ignoreArcher = bearer ? bearer->findBelow<QuiverlingController>() : nullptr;
}

bool ArrowController::mayStickIn(const Collider& struck) const {
    if (std::ranges::any_of(collidableTags, [&](const auto& tag) { return bearsTag(struck, tag); }))
        return false;
    const auto* archer = struck.node().findAbove<QuiverlingController>();
    return !archer || (archer != ignoreArcher && !isShielded(*archer));
}

float ArrowController::impactOf(const Contact& contact) const {
    const Vec2 velocity = contact.relativeVelocity;
    // Between the shaft and the path as lines, 0 to 90 degrees, so that mirroring makes no difference.
    const float skew = std::abs(std::remainder(velocity.angle() - record_.statuses.back().rotation, 180.f));
    return std::pow(std::min(velocity.length() / maxVelocity, 1.f), kSpeedExponent) *
           std::pow(1 - skew / 90, kAlignmentExponent);
}

// The physics has already thrown the arrow back, so the point is found by retracing its way in.
Vec2 ArrowController::hitPointOf(const Contact& contact) const {
    const Node& target = contact.other->node();
    const Vec2 oldest = record_.statuses.front().position;
    const Vec2 way = record_.statuses.back().position - oldest;
    if (const auto point = entryInto(target, oldest, oldest + way * 2)) return *point;
    if (const auto point = entryInto(target, oldest - way * 2, oldest + way.normalized() * kLookAhead))
        return *point;
    return contact.points.front().point;
}

void ArrowController::sinkIn(const Contact& contact, float impact) {
    const float rotation = record_.statuses.back().rotation;
    const float depth = piercing * (alwaysMaxPiercing ? 1 : impact) * node().size().x * node().worldScale().x;
    const Vec2 position = hitPointOf(contact) + Vec2::fromAngle(rotation) * depth;
    node().setWorldRotation(rotation);
    node().setWorldPosition(position);
}

void ArrowController::fixTo(Collider& struck) {
    const RigidBody* body = struck.body();
    status = ArrowStatus::fixedjoint;
    node().setParent(body ? &body->node() : &struck.node());
    node().layer = layers::kStuckArrow;
    UniGOFunc::removeAllComponent<Joint>(node());
    for (RigidBody* own : node().findAll<RigidBody>()) own->simulated = false;

    trigger("fixed");
    audioSource_->playOneShot(body ? arrowFixedDamageSound : arrowFixedSound);
}
