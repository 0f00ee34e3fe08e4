#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/physics/Collider.h"

class Simulation;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Which colliders a query may find.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool triggers = true;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    float distance = 0;
};

/// A solid collider into which another one reaches.
struct Intrusion {
    Collider* other = nullptr;
    /// Measured from `other`.
    Separation separation;

    /// The shortest move that takes the intruder out.
    Vec2 wayOut() const { return separation.pointA - separation.pointB; }
};

/// Moves the bodies, decides what may meet what, and answers questions about the colliders.
class Physics : public Service<Physics> {
public:
    static constexpr int kLayerCount = 32;

    Physics();
    ~Physics();

    Vec2 gravity{0, -500};

    void nameLayer(int layer, std::string name) { layerNames_.at(layer) = std::move(name); }
    /// Throws for a name that no layer has.
    int layerNamed(std::string_view name) const;

    /// At first every layer meets every layer. The matrix and the ignored pairs hold for triggers too.
    void setLayersCollide(int a, int b, bool collide);
    LayerMask collisionMask(int layer) const { return masks_.at(layer); }
    /// The two pass through each other for as long as they exist. Clones do not inherit this.
    void ignoreCollision(Collider& a, Collider& b);
    bool canMeet(const Collider& a, const Collider& b) const;

    // Queries see the live colliders where their nodes are now, without waiting for a step. Overlaps come in
    // the order in which the colliders were created.

    /// Each collider that the ray enters, once, nearest first. One in which it starts is left out.
    std::vector<RayHit> raycastAll(Vec2 origin, Vec2 direction, float length = kInfinity,
                                   QueryFilter filter = {}) const;
    std::vector<Collider*> overlapCircle(Vec2 center, float radius, QueryFilter filter = {}) const;
    std::vector<Collider*> overlapPoint(Vec2 point, QueryFilter filter = {}) const;
    /// The others that overlap `collider`, which need not be enabled.
    std::vector<Collider*> overlapCollider(const Collider& collider, QueryFilter filter = {}) const;
    Separation distance(const Collider& a, const Collider& b) const;
    /// The solid colliders on `layers` that `collider` overlaps by more than a touch; the first 20 at most.
    std::vector<Intrusion> intrusions(const Collider& collider, LayerMask layers) const;

    /// The rigid bodies that are in play.
    int bodyCount() const;

    /// Advances by `GameTime::kFixedStep`, moves the nodes, then tells the contact listeners.
    void step();

private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;

    std::vector<Collider*> collidersInPlay(QueryFilter filter) const;
    std::vector<Collider*> overlapHull(const Hull& hull, QueryFilter filter) const;

    std::array<std::string, kLayerCount> layerNames_;
    std::array<LayerMask, kLayerCount> masks_;
    std::unique_ptr<Simulation> simulation_;
};

inline Physics& physics() {
    return Physics::current();
}
