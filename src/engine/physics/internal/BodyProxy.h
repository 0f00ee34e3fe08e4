#pragma once

#include "engine/physics/RigidBody.h"

class b2Body;
class b2World;

/// Keeps a Box2D body and a node in step: for a `RigidBody`, or for a collider that has none. Its space is
/// the node's without the scale, so the shapes in it are mirrored and scaled already.
class BodyProxy {
public:
    BodyProxy(b2World& world, Component& owner);
    BodyProxy(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Takes over the node's place and the body's settings.
    void readScene();
    /// Takes over the mass, velocity and torque. The shapes must be up to date.
    void prepareStep();
    /// Moves the node to where the step has left the body. Call it on ancestors first.
    void writeScene();

    void shapesChanged() { massIsStale_ = true; }
    /// Moves it at once, leaving its velocity alone.
    void shift(Vec2 offset);

    bool isGone() const { return !owner_; }
    const RigidBody* source() const { return source_; }
    Node& node() const { return owner_->node(); }
    b2Body& body() const { return *body_; }

    // As of `readScene`.

    bool isInPlay() const { return inPlay_; }
    bool isDynamic() const { return motion_ == BodyType::Dynamic; }
    bool isBullet() const { return isDynamic() && source_->bullet; }
    bool alertsTriggers() const { return source_ && source_->type != BodyType::Static; }
    /// Whether the step moves it, and so its node.
    bool isDriven() const;
    Vec2 velocity() const { return motion_ == BodyType::Static ? Vec2{} : source_->velocity; }
    const Affine& toWorld() const { return toWorld_; }
    const Affine& fromWorld() const { return fromWorld_; }

private:
    struct Pose {
        Vec2 position;
        float rotation = 0;

        bool operator==(const Pose&) const = default;
    };

    Pose nodePose() const { return {node().worldPosition(), node().worldRotation()}; }
    void remember(Pose pose);
    void place();
    void readSettings();
    void weigh();
    void holdFrozenAxes();

    b2Body* body_;
    Ref<Component> owner_;
    Ref<RigidBody> source_;
    bool inPlay_ = false;
    BodyType motion_ = BodyType::Static;

    /// Where the node was last seen or put. Finding it elsewhere means that the game has moved it.
    Pose pose_;
    Affine toWorld_;
    Affine fromWorld_;

    float mass_ = 0;
    float inertia_ = 0;
    bool massIsStale_ = true;
};
