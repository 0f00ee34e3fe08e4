/*
 * Registers new colliders with the simulation and turns their fields into a hull, in whichever
 * space the given transform leads to.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Simulation.h"

RigidBody* Collider::body() const {
    return node().findAbove<RigidBody>();
}

void Collider::whenCreated() {
    physics().simulation_->add(*this);
}

Hull BoxCollider::hull(const Affine& transform) const {
    const Vec2 center = transform.point(offset);
    const Vec2 across = transform.xAxis * (size.x / 2);
    const Vec2 up = transform.yAxis * (size.y / 2);
    // The corners go round in order, which `Hull` relies on to find the sides; a mirroring
    // transform reverses their sense.
    return {{center - across - up, center + across - up, center + across + up, center - across + up}, 4, 0};
}

Hull CircleCollider::hull(const Affine& transform) const {
    const float scale = std::max(transform.xAxis.length(), transform.yAxis.length());
    return Hull::circle(transform.point(offset), std::abs(radius) * scale);
}

Hull CapsuleCollider::hull(const Affine& transform) const {
    Vec2 along = transform.xAxis * (size.x / 2);
    Vec2 across = transform.yAxis * (size.y / 2);
    if (direction == Direction::Vertical) std::swap(along, across);

    const Vec2 center = transform.point(offset);
    const float radius = across.length();
    const float halfLength = along.length();
    // No longer than it is wide, it is a circle. This also keeps a zero length out of the division
    // below.
    if (halfLength <= radius) return Hull::circle(center, radius);
    // For half length 3 and radius 1 the core ends 2 from the centre, and the round ends reach 3.
    const Vec2 reach = along * (1 - radius / halfLength);
    return Hull::capsule(center - reach, center + reach, radius);
}
