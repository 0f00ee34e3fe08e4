#pragma once

#include "engine/scene/Component.h"

enum class BodyType {
    /// Goes wherever its node is put, and stops whatever strikes it.
    Static,
    /// The same, but it also moves by its velocity, and triggers notice it.
    Kinematic,
    /// Moved by gravity, impulses, contacts and joints.
    Dynamic,
};

/// Makes one solid thing of the colliders on its node and below it, down to the next body. Every field may be
/// written at any time and counts from the next step. Moving the node, or an ancestor, teleports the body.
/// Directions and angles are the world's, also on a mirrored node.
class RigidBody : public Component {
public:
    explicit RigidBody(BodyType type = BodyType::Dynamic) : type(type) {}

    BodyType type;
    /// Off, the body with its colliders and joints is out of the physics, also for queries.
    bool simulated = true;
    /// For what is fast and small: it passes through nothing, not even through other moving things.
    bool bullet = false;
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;

    float mass = 1;
    /// About the centre of mass, in mass x units squared. 0 takes it from the colliders.
    float inertia = 0;
    float linearDamping = 0;
    float angularDamping = 0;
    float gravityScale = 1;

    /// Units a second, and degrees a second counter-clockwise.
    Vec2 velocity;
    float angularVelocity = 0;

    void freezeAll(bool frozen) { freezeX = freezeY = freezeRotation = frozen; }

    /// At the centre of mass. Only a dynamic body yields to an impulse or a torque.
    void addImpulse(Vec2 impulse);
    /// The same along the body's own axes, which turn with it but are not mirrored.
    void addRelativeImpulse(Vec2 impulse) { addImpulse(impulse.rotated(node().worldRotation())); }
    /// Acts during the next step alone, so add a lasting one in `fixedUpdate`.
    void addTorque(float torque) { torque_ += torque; }

    /// Whether it takes part in the physics now.
    bool isInPlay() const { return simulated && isLive() && !isDoomed(); }

protected:
    void whenCreated() override;

private:
    friend class BodyProxy;

    float torque_ = 0;
};
