#pragma once

#include <memory>
#include <vector>

#include "engine/base/Transient.h"
#include "engine/physics/Hull.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

class RigidBody;

/// A shape that things strike, on its node's layer. It is part of the nearest body on or above its node, and
/// without one it is static. It follows its fields and its node, however that is moved, scaled or mirrored.
class Collider : public Component {
public:
    /// The centre of the shape, in the node's space.
    Vec2 offset;
    /// A trigger stops nothing and only notices what overlaps it, provided that one of the two belongs to a
    /// kinematic or dynamic body.
    bool isTrigger = false;
    /// Null is the default material.
    std::shared_ptr<const PhysicsMaterial> material;

    /// Null when it has none.
    RigidBody* body() const;

    Vec2 worldCenter() const { return node().toWorld(offset); }
    Hull worldHull() const { return hull(node().worldTransform()); }
    /// The shape in another space, given the transform from the node's space into that one.
    virtual Hull hull(const Affine& transform) const = 0;

protected:
    void whenCreated() override;

private:
    friend class Physics;

    Transient<std::vector<Ref<Collider>>> ignored_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size(size) {}

    Vec2 size;

    Hull hull(const Affine& transform) const override;
};

/// It stays round: of two unequal scales the larger one counts.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 1) : radius(radius) {}

    float radius;

    Hull hull(const Affine& transform) const override;
};

/// A box whose two ends along `direction` are half circles.
class CapsuleCollider : public Collider {
public:
    enum class Direction { Horizontal, Vertical };

    explicit CapsuleCollider(Vec2 size = {1, 1}, Direction direction = Direction::Horizontal)
        : size(size), direction(direction) {}

    /// The round ends included.
    Vec2 size;
    Direction direction;

    Hull hull(const Affine& transform) const override;
};
