/*
 * Fits the collider once on creation and again at each resize, with an overload of resize for
 * every supported shape.
 */
#pragma once

#include "engine/physics/Collider.h"

/// Keeps a collider of its node, which it adds if need be, matched to the node's rectangle.
template <class Shape>
class ColliderFitter : public Component {
private:
    void whenCreated() override { fit(node().template findOrAdd<Shape>()); }
    void whenResized() override {
        // Adds no collider itself, so a resize without one does nothing.
        if (auto* collider = find<Shape>()) fit(*collider);
    }

    void fit(Shape& collider) const {
        // The node's origin need not be the middle of its rectangle.
        collider.offset = node().rect().center();
        resize(collider, node().size());
    }

    static void resize(BoxCollider& box, Vec2 size) { box.size = size; }
    // The largest circle that fits: 40 by 30 gives a radius of 15.
    static void resize(CircleCollider& circle, Vec2 size) { circle.radius = std::min(size.x, size.y) / 2; }
    static void resize(CapsuleCollider& capsule, Vec2 size) {
        using enum CapsuleCollider::Direction;
        capsule.size = size;
        // A square counts as vertical.
        capsule.direction = size.x > size.y ? Horizontal : Vertical;
    }
};

using BoxColliderFitter = ColliderFitter<BoxCollider>;
using CapsuleColliderFitter = ColliderFitter<CapsuleCollider>;
using CircleColliderFitter = ColliderFitter<CircleCollider>;
