/*
 * Keeps the rules for what may meet what, answers geometric queries and hands the stepping to the
 * simulation. Ray and overlap queries start from `collidersInPlay`, which filters the live
 * colliders, and then test each one's world hull, computed afresh from its node. Whoever changes
 * the layer matrix or an ignored pair must have the simulation reconsider its pairs, as both
 * setters here do.
 */
#include "engine/physics/Physics.h"

#include <stdexcept>

#include "engine/physics/internal/Simulation.h"

namespace {

constexpr std::size_t kMostIntrusions = 20;

bool hasLayer(LayerMask mask, int layer) {
    // The range is checked first, because shifting by a negative amount or by 32 and more is
    // undefined.
    return layer >= 0 && layer < Physics::kLayerCount && (mask >> layer & 1) != 0;
}

void setLayer(LayerMask& mask, int layer, bool present) {
    const LayerMask bit = LayerMask{1} << layer;
    mask = present ? mask | bit : mask & ~bit;
}

bool contains(const std::vector<Ref<Collider>>& colliders, const Collider& wanted) {
    return std::ranges::find(colliders, wanted.id(), &Ref<Collider>::id) != colliders.end();
}

}  // namespace

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {
    // The array has no initial value of its own.
    masks_.fill(kAllLayers);
}

// Defined here because destroying the `unique_ptr` needs the complete `Simulation`, which the
// header only declares.
Physics::~Physics() = default;

int Physics::layerNamed(std::string_view name) const {
    // If two layers share a name, the lower one is found.
    const auto found = std::ranges::find(layerNames_, name);
    if (found == layerNames_.end()) throw std::logic_error(fmt::format("No layer is named \"{}\"", name));
    return static_cast<int>(found - layerNames_.begin());
}

void Physics::setLayersCollide(int a, int b, bool collide) {
    // Both lookups come before any write, so a layer out of range throws and leaves the matrix as
    // it was.
    LayerMask& maskOfA = masks_.at(a);
    LayerMask& maskOfB = masks_.at(b);
    // Written both ways to keep the matrix symmetric, since `canMeet` reads the mask of its first
    // collider alone.
    setLayer(maskOfA, b, collide);
    setLayer(maskOfB, a, collide);
    simulation_->reconsiderPairs();
}

void Physics::ignoreCollision(Collider& a, Collider& b) {
    if (contains(a.ignored_, b)) return;
    // Drops references to colliders that are gone, so the list does not grow with them.
    std::erase_if(a.ignored_, [](const Ref<Collider>& ignored) { return !ignored; });
    // Noted on one side alone, which is why `canMeet` looks at both lists.
    a.ignored_.emplace_back(b);
    simulation_->reconsiderPairs();
}

bool Physics::canMeet(const Collider& a, const Collider& b) const {
    return hasLayer(collisionMask(a.node().layer), b.node().layer) && !contains(a.ignored_, b) &&
           !contains(b.ignored_, a);
}

std::vector<RayHit> Physics::raycastAll(Vec2 origin, Vec2 direction, float length, QueryFilter filter) const {
    const Vec2 unit = direction.normalized();
    // A zero direction stays zero when normalized and hits nothing.
    if (unit == Vec2{}) return {};

    std::vector<RayHit> hits;
    for (Collider* collider : collidersInPlay(filter)) {
        const std::optional<float> entry = collider->worldHull().rayEntry(origin, unit);
        if (entry && *entry <= length) hits.push_back({collider, origin + unit * *entry, *entry});
    }
    // Stable, so hits at equal distance keep the order of `collidersInPlay`.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Collider*> Physics::overlapCircle(Vec2 center, float radius, QueryFilter filter) const {
    return overlapHull(Hull::circle(center, std::abs(radius)), filter);
}

std::vector<Collider*> Physics::overlapPoint(Vec2 point, QueryFilter filter) const {
    // A circle of radius 0 works as a point, and as touching counts, one on an edge is found.
    return overlapCircle(point, 0, filter);
}

std::vector<Collider*> Physics::overlapCollider(const Collider& collider, QueryFilter filter) const {
    std::vector<Collider*> found = overlapHull(collider.worldHull(), filter);
    // A collider overlaps itself; if it is not in play, it is not in the list and nothing is
    // removed.
    std::erase(found, &collider);
    return found;
}

Separation Physics::distance(const Collider& a, const Collider& b) const {
    return separation(a.worldHull(), b.worldHull());
}

std::vector<Intrusion> Physics::intrusions(const Collider& collider, LayerMask layers) const {
    std::vector<Intrusion> found;
    for (Collider* other : overlapCollider(collider, {.layers = layers, .triggers = false})) {
        // `other` goes first so that the normal leads out of it and `wayOut` moves `collider`, not
        // the obstacle.
        const Separation apart = distance(*other, collider);
        // Strictly below 0, because the overlap query also returns colliders that merely touch.
        // Past the cap the earlier ones stay, not the deepest.
        if (apart.distance < 0 && found.size() < kMostIntrusions) found.push_back({other, apart});
    }
    return found;
}

int Physics::bodyCount() const {
    return simulation_->bodyCount();
}

void Physics::step() {
    // Gravity is handed over at each step, so a change counts from the next one.
    simulation_->step(gravity);
}

std::vector<Collider*> Physics::collidersInPlay(QueryFilter filter) const {
    std::vector<Collider*> found = simulation_->liveColliders();
    std::erase_if(found, [&](const Collider* collider) {
        if (!hasLayer(filter.layers, collider->node().layer)) return true;
        if (collider->isTrigger && !filter.triggers) return true;
        const RigidBody* body = collider->body();
        // Without a body a collider is static and stays; a body out of play takes its colliders
        // with it.
        return body && !body->isInPlay();
    });
    return found;
}

std::vector<Collider*> Physics::overlapHull(const Hull& hull, QueryFilter filter) const {
    std::vector<Collider*> found = collidersInPlay(filter);
    std::erase_if(found, [&](const Collider* collider) { return !overlap(hull, collider->worldHull()); });
    return found;
}
