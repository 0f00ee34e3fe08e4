#include "battle/rig/StickmanCollisionController.h"

#include "battle/Stage.h"
#include "battle/fighter/BloodController.h"
#include "core/util/UniversalFunc.h"

namespace {

float massOf(const Collider& collider) {
    const RigidBody* body = collider.body();
    return body ? body->mass : 1;
}

/// The speed of the contact, weighed by how sharp the other party is and how heavy: up to twice for its
/// weight.
float impactOf(const Contact& contact) {
    const auto* shape = contact.other->find<ColliderShapness>();
    const float theirs = massOf(*contact.other);
    const float ours = massOf(*contact.own);
    const float weight = ours < theirs ? 2 - ours / theirs : theirs / ours;
    return (shape ? shape->sharpness : 1) * weight * contact.relativeVelocity.length();
}

/// The direction halfway between two others, by the shorter way round.
float angleBetween(Vec2 a, Vec2 b) {
    const float from = UniversalFunc::vector2ToAngle(a);
    return from + UniversalFunc::offsetOfAngle(UniversalFunc::vector2ToAngle(b), from) / 2;
}

}  // namespace

void StickmanCollisionController::contactBegan(const Contact& contact) {
    const float impact = impactOf(contact);
    if (impact < minimumDamage) return;
    const float strength = std::min(1.f, (impact - minimumDamage) / (maximumDamage - minimumDamage));

    const ContactPoint& touch = contact.points.front();
    BloodController& blood = BloodController::spray(stageOf(node()), touch.point);
    blood.node().setWorldRotation(0);
    blood.angle = angleBetween(-contact.relativeVelocity, -touch.normal);
    blood.duration = duration;
    blood.rateOverTimeScale = mix(1.f, maximumRateOverTime, strength);
}
