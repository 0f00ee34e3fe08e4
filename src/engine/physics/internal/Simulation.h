#pragma once

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/JointProxy.h"
#include "engine/physics/internal/Meetings.h"

/// The Box2D world behind `Physics`. Components only announce their creation; each step then reads whatever
/// has become of them, so the game never has to report a change and never touches a world in mid-step.
/// Everything is visited in the order of its creation, which makes a run repeat exactly.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void add(RigidBody& body);
    void add(Collider& collider) { colliders_.emplace_back(collider); }
    void add(Joint& joint) { joints_.emplace_back(joint); }
    /// The rules of who meets whom have changed.
    void reconsiderPairs() { pairsAreStale_ = true; }

    void step(Vec2 gravity);

    std::vector<Collider*> liveColliders() const;
    int bodyCount() const;

private:
    class Solver;
    using SharedBody = std::shared_ptr<BodyProxy>;

    void readBodies();
    void readColliders();
    void readJoints();
    /// Null when the node has no rigid body.
    const SharedBody& bodyOn(const Node& node) const;
    const SharedBody& bodyAbove(const Node& node) const;
    void readLoneCollider(ColliderProxy& collider);

    void shoveBullets();
    void followBodies();
    void writeBodies();
    void findOverlaps();

    Meetings meetings_;
    std::unique_ptr<Solver> solver_;
    /// Colliders and joints share their bodies, so a Box2D body outlives whatever is attached to it.
    std::vector<SharedBody> bodies_;
    std::list<ColliderProxy> colliders_;
    std::list<JointProxy> joints_;

    std::unordered_map<const Node*, SharedBody> bodiesByNode_;
    std::vector<ColliderProxy*> collidersInPlay_;
    bool bodiesChanged_ = false;
    bool pairsAreStale_ = false;
};
