/*
 * Runs one physics step from the scene and back. The step reads bodies, colliders and joints into
 * Box2D, pushes bullets out of the way of walls the game has moved, solves, writes the results to
 * the nodes, then looks for trigger overlaps and tells the listeners. Box2D asks the nested solver
 * class which pairs may meet and reports contacts to it, which it passes to the shared meetings.
 * The proxies hold the state between steps.
 */
#include "engine/physics/internal/Simulation.h"

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Metres.h"

namespace {

/// With fewer, the joints of a ragdoll gape.
constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 8;

bool isActing(const Component* component) {
    return component && component->isLive() && !component->isDoomed();
}

// Colliders of one body never meet, nor do two that are both out of play, whose bodies are both
// null.
bool canMeet(const ColliderProxy& a, const ColliderProxy& b) {
    return a.body() != b.body() && physics().canMeet(*a.source(), *b.source());
}

// A root has depth 0, its child 1.
int depthOf(const Node& node) {
    return node.parent() ? depthOf(*node.parent()) + 1 : 0;
}

/// How far `wall`, which the game has moved since the last step, must push `bullet` so as not to jump over
/// it.
Vec2 shove(const Sweep& wall, const Hull& bullet) {
    // The bullet is held still, so the time found is that of the wall's own movement.
    const std::optional<float> time = firstTouch(wall, {bullet, bullet});
    if (!time) return {};
    const Separation touch = separation(wall.at(*time), bullet);
    // Only the part of the remaining way that runs along the normal pushes. With (10, 0) left and
    // a normal of (1, 0), that is 10 units; with a normal of (0, 1) it is nothing. A wall moving
    // away gives a negative value, cut to zero.
    return touch.normal * std::max(0.f, dot(wall.remainingWay(touch.pointA, *time), touch.normal));
}

}  // namespace

/// The Box2D world, and the answers to what it asks during a step.
class Simulation::Solver : b2ContactFilter, b2ContactListener {
public:
    explicit Solver(Meetings& meetings) : meetings_(meetings) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
        // Nothing rests for long in a duel, and a sleeper would not notice its support being moved away.
        world.SetAllowSleeping(false);
        const b2BodyDef definition;
        // A static body at the origin without fixtures, for joints that are tied to the world.
        ground = world.CreateBody(&definition);
    }

    b2World world{b2Vec2_zero};
    b2Body* ground;

private:
    // Box2D does not ask this again for a pair already in contact unless a fixture is refiltered,
    // which is why changed rules need reconsiderPairs.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return canMeet(ColliderProxy::of(*a), ColliderProxy::of(*b));
    }

    // Called for touching fixtures at each step, before their contact is solved, so a lasting
    // contact is reported anew each time.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2WorldManifold manifold{};
        contact->GetWorldManifold(&manifold);
        const Vec2 normal{manifold.normal.x, manifold.normal.y};
        // A manifold may hold just one point. Both are converted, and the span below is cut to
        // those that count.
        const std::array points{ContactPoint{toUnits(manifold.points[0]), normal},
                                ContactPoint{toUnits(manifold.points[1]), normal}};
        meetings_.addContact(ColliderProxy::of(*contact->GetFixtureA()),
                             ColliderProxy::of(*contact->GetFixtureB()),
                             std::span(points).first(contact->GetManifold()->pointCount));
    }

    Meetings& meetings_;
};

Simulation::Simulation() : solver_(std::make_unique<Solver>(meetings_)) {}

// Defined here, where Solver is complete. Members are destroyed in reverse order, so joints and
// colliders let go of their bodies while the Box2D world still exists.
Simulation::~Simulation() = default;

void Simulation::add(RigidBody& body) {
    bodies_.push_back(std::make_shared<BodyProxy>(solver_->world, body));
    bodiesChanged_ = true;
}

// The order matters. Colliders are placed relative to bodies that have been read, and prepareStep
// weighs the finished shapes. Nodes are written before sweeps are completed, and overlaps need
// those sweeps. Listeners come last, when they can change the scene freely.
void Simulation::step(Vec2 gravity) {
    readBodies();
    readColliders();
    readJoints();
    for (const SharedBody& body : bodies_) body->prepareStep();

    shoveBullets();
    solver_->world.SetGravity(toMetres(gravity));
    solver_->world.Step(GameTime::kFixedStep, kVelocityIterations, kPositionIterations);
    writeBodies();
    followBodies();
    for (JointProxy& joint : joints_) joint.breakIfOverloaded();

    findOverlaps();
    meetings_.tellListeners();
}

std::vector<Collider*> Simulation::liveColliders() const {
    std::vector<Collider*> live;
    for (const ColliderProxy& collider : colliders_) {
        if (isActing(collider.source())) live.push_back(collider.source());
    }
    return live;
}

int Simulation::bodyCount() const {
    const auto isInPlay = [](const SharedBody& body) { return body->source() && body->source()->isInPlay(); };
    return static_cast<int>(std::ranges::count_if(bodies_, isInPlay));
}

void Simulation::readBodies() {
    // Gone bodies leave before anything else, because node() below reaches through the owner.
    // Colliders or joints that share such a body keep it alive until they let go.
    if (std::erase_if(bodies_, [](const SharedBody& body) { return body->isGone(); }) > 0)
        bodiesChanged_ = true;
    // The map is rebuilt only when bodies have come or gone. If a node has two, emplace keeps the
    // first.
    if (std::exchange(bodiesChanged_, false)) {
        bodiesByNode_.clear();
        for (const SharedBody& body : bodies_) bodiesByNode_.emplace(&body->node(), body);
    }
    for (const SharedBody& body : bodies_) body->readScene();
}

void Simulation::readColliders() {
    colliders_.remove_if([](const ColliderProxy& collider) { return !collider.source(); });
    // Emptied at once, since it may still point to proxies that were just removed from the list.
    collidersInPlay_.clear();
    for (ColliderProxy& collider : colliders_) {
        if (!isActing(collider.source())) {
            collider.leavePlay();
        } else if (const SharedBody& body = bodyAbove(collider.source()->node())) {
            // A collider whose body is out of play goes with it; it does not become a lone one.
            body->isInPlay() ? collider.readScene(body) : collider.leavePlay();
        } else {
            readLoneCollider(collider);
        }
        if (collider.body()) collidersInPlay_.push_back(&collider);
    }
    // Done after reading, so it covers the fixtures made in this step too.
    if (std::exchange(pairsAreStale_, false)) {
        for (ColliderProxy* collider : collidersInPlay_) collider->reconsiderPairs();
    }
}

void Simulation::readLoneCollider(ColliderProxy& collider) {
    SharedBody body = collider.body();
    // The collider's private body is reused, which keeps its fixtures. One with a source belonged
    // to a rigid body that is no longer above the collider, so a new body is made.
    if (!body || body->isGone() || body->source())
        body = std::make_shared<BodyProxy>(solver_->world, *collider.source());
    body->readScene();
    body->isInPlay() ? collider.readScene(body) : collider.leavePlay();
}

void Simulation::readJoints() {
    joints_.remove_if([](const JointProxy& joint) { return !joint.source(); });
    static const SharedBody kWorld;
    for (JointProxy& joint : joints_) {
        const Joint& source = *joint.source();
        if (!isActing(&source)) {
            joint.letGo();
            continue;
        }
        // Unlike colliders, joints do not look further up: the node itself must have the rigid
        // body.
        const SharedBody& own = bodyOn(source.node());
        const SharedBody& connected = source.connectedBody ? bodyOn(source.connectedBody->node()) : kWorld;
        // A connected body that was destroyed leaves the joint loose, not tied to the world.
        const bool hasOtherEnd = connected ? connected->isInPlay() : source.connectedBody.id() == ObjectId{};
        // Both ends on the same body would leave nothing to hold, so such a joint is let go.
        if (own && own->isInPlay() && hasOtherEnd && own != connected) {
            joint.readScene(own, connected, *solver_->ground);
        } else {
            joint.letGo();
        }
    }
}

// Returns a reference, so a lasting null stands for a node without a body.
const Simulation::SharedBody& Simulation::bodyOn(const Node& node) const {
    static const SharedBody kNone;
    const auto found = bodiesByNode_.find(&node);
    return found != bodiesByNode_.end() ? found->second : kNone;
}

// The nearest body wins, the node's own before its ancestors'. The search ends with null at the
// root.
const Simulation::SharedBody& Simulation::bodyAbove(const Node& node) const {
    const SharedBody& body = bodyOn(node);
    return body || !node.parent() ? body : bodyAbove(*node.parent());
}

// Box2D sweeps a bullet against what it moves itself, but to it an animated collider just turns up elsewhere.
void Simulation::shoveBullets() {
    for (ColliderProxy* bullet : collidersInPlay_) {
        if (bullet->isTrigger() || !bullet->body()->isBullet()) continue;
        for (const ColliderProxy* wall : collidersInPlay_) {
            if (!wall->sweptBounds().overlaps(bullet->sweptBounds())) continue;
            // Dynamic walls are left to Box2D, and one that has not moved cannot have jumped over
            // anything.
            if (wall->isTrigger() || wall->body()->isDynamic() || wall->sweep().isStill()) continue;
            if (!canMeet(*wall, *bullet)) continue;
            bullet->body()->shift(shove(wall->sweep(), bullet->sweep().to));
            // Brings the bullet's sweep up to date, so the next wall is tested against the place
            // it was just pushed to. Without this, two walls could both push it for the same
            // overlap.
            followBodies();
        }
    }
}

// Bodies that are not driven keep the sweep from readScene, which already ends where they are.
void Simulation::followBodies() {
    for (ColliderProxy* collider : collidersInPlay_) {
        if (collider->body()->isDriven()) collider->followBody();
    }
}

void Simulation::writeBodies() {
    // Ancestors first, or placing one would drag along the bodies below it that are in place already.
    std::vector<std::pair<int, BodyProxy*>> driven;
    for (const SharedBody& body : bodies_) {
        if (body->isDriven()) driven.emplace_back(depthOf(body->node()), body.get());
    }
    // Stable, so bodies of equal depth stay in the order of their creation.
    std::ranges::stable_sort(driven, {}, &std::pair<int, BodyProxy*>::first);
    for (const auto& [depth, body] : driven) body->writeScene();
}

void Simulation::findOverlaps() {
    for (std::size_t i = 0; i < collidersInPlay_.size(); ++i) {
        const ColliderProxy& trigger = *collidersInPlay_[i];
        if (!trigger.isTrigger()) continue;
        for (std::size_t j = 0; j < collidersInPlay_.size(); ++j) {
            const ColliderProxy& other = *collidersInPlay_[j];
            // Two triggers would come up twice. With triggers at 2 and 5, the pair is tried at i =
            // 2 and skipped at i = 5; j == i also keeps a trigger from meeting itself.
            const bool wasTried = other.isTrigger() && j <= i;
            if (wasTried || !trigger.sweptBounds().overlaps(other.sweptBounds())) continue;
            // At least one side must belong to a rigid body that is not of static type, so a
            // trigger does not report the scenery it stands in.
            if (!trigger.body()->alertsTriggers() && !other.body()->alertsTriggers()) continue;
            // Both sweeps cover the whole step, so something that passed right through a trigger
            // is found as well. This costs the most and comes after the cheaper tests.
            if (canMeet(trigger, other) && firstTouch(trigger.sweep(), other.sweep()))
                meetings_.addOverlap(trigger, other);
        }
    }
}
