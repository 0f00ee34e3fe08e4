#pragma once

#include "engine/physics/RigidBody.h"

/// Ties the body on its node to another one. It takes hold at the first step at which it is live and both
/// bodies are in play, and takes their pose of that moment as its zero; switching it off lets go.
class Joint : public Component {
public:
    /// Without one the joint ties its body to the world.
    Ref<RigidBody> connectedBody;
    /// In the node's space.
    Vec2 anchor;
    /// In the space of the connected body's node, or else of the world.
    Vec2 connectedAnchor;
    /// Puts `connectedAnchor` where `anchor` is, whenever the joint is switched on or takes hold.
    bool autoConfigureConnectedAnchor = true;
    /// Whether the two bodies still strike each other.
    bool collideConnected = false;
    /// A joint that has to bear more than either of these removes itself.
    float breakForce = kInfinity;
    float breakTorque = kInfinity;

    /// The body on its own node, or null.
    RigidBody* body() const { return find<RigidBody>(); }
    /// What `connectedAnchor` would be if the joint took hold now.
    Vec2 effectiveConnectedAnchor() const;

protected:
    Joint() = default;

    void whenCreated() override;
    void whenEnabled() override { configureConnectedAnchor(); }

private:
    friend class JointProxy;

    void configureConnectedAnchor() { connectedAnchor = effectiveConnectedAnchor(); }
};

/// Lets its body turn about the anchor. Its angle is how far that body has turned against the connected one,
/// in degrees counter-clockwise as seen in the world: mirroring a node does not mirror the limits.
class HingeJoint : public Joint {
public:
    struct Limits {
        float lower = 0;
        float upper = 0;

        Limits shifted(float degrees) const { return {lower + degrees, upper + degrees}; }
        Limits mirrored() const { return {-upper, -lower}; }
        bool operator==(const Limits&) const = default;
    };
    struct Motor {
        /// Degrees a second.
        float speed = 0;
        float maxTorque = 10000;

        bool operator==(const Motor&) const = default;
    };

    bool useLimits = false;
    Limits limits;
    bool useMotor = false;
    Motor motor;
};

/// Lets its body neither move nor turn against the connected one.
class FixedJoint : public Joint {};
