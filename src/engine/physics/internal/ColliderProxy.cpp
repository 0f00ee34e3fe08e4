/*
 * Turns a collider's outline into Box2D fixtures on its body, and records the path of that outline
 * across a step. Each readScene compares the outline and settings with those in use and rebuilds
 * the fixtures only on a change, so that lasting contacts survive. The sweep starts where the last
 * one ended. After the step, followBody carries its end along with a moved body, and the overlap
 * search then tests the whole way.
 */
#include "engine/physics/internal/ColliderProxy.h"

#include "engine/physics/internal/Metres.h"

namespace {

/// Box2D cannot hold a thinner shape, as when a node is scaled to nothing.
constexpr float kThinnest = 0.25f;
/// What the game moves farther than this at once has not travelled there: it meets nothing on the way.
constexpr float kLongestSweep = 64;

}  // namespace

const ColliderProxy& ColliderProxy::of(b2Fixture& fixture) {
    // The physics library keeps its user data as an integer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return *reinterpret_cast<const ColliderProxy*>(fixture.GetUserData().pointer);
}

void ColliderProxy::readScene(const std::shared_ptr<BodyProxy>& body) {
    const Collider& source = *source_;
    // Relative to the body, so a body that moves with its collider leaves the outline alike and
    // the fixtures stay.
    const Hull shape = source.hull(body->fromWorld() * source.node().worldTransform());
    const Settings settings{source.isTrigger, source.node().layer,
                            source.material ? *source.material : PhysicsMaterial{}};
    const bool continues = body_ == body && shape.count == shape_.count;

    if (!continues || settings != settings_ || !shape.resembles(shape_)) {
        // This needs the old body_ to destroy the fixtures, so it comes before the new one is
        // taken over.
        leavePlay();
        body_ = body;
        shape_ = shape;
        settings_ = settings;
        if (!isTrigger()) addFixtures();
    }

    sweep_ = {sweep_.to, shape_.moved(body->toWorld())};
    // A dynamic body's sweep starts from its present place and is drawn out by followBody after
    // the step. A newcomer has no earlier place, and a jump of, say, 100 units exceeds
    // kLongestSweep, so both start where they are now.
    if (!continues || body->isDynamic() || (!sweep_.isStill() && sweep_.length() > kLongestSweep))
        sweep_.from = sweep_.to;
    sweptBounds_ = sweep_.bounds();
}

void ColliderProxy::leavePlay() {
    if (!body_) return;
    for (b2Fixture* fixture : fixtures_) body_->body().DestroyFixture(fixture);
    fixtures_.clear();
    body_->shapesChanged();
    body_.reset();
}

void ColliderProxy::followBody() {
    sweep_.to = shape_.moved(body_->toWorld());
    sweptBounds_ = sweep_.bounds();
}

void ColliderProxy::reconsiderPairs() {
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
}

void ColliderProxy::addFixtures() {
    body_->shapesChanged();
    // Four points make a plain polygon. Other shapes get a circle at each core point, and two
    // points also get a rectangle between them, as wide as the circles.
    if (shape_.count == 4) return addQuadrilateral(shape_.points);

    for (const Vec2 center : shape_.core()) addCircle(center);
    if (shape_.count == 2) {
        const Vec2 from = shape_.points[0];
        const Vec2 to = shape_.points[1];
        // From (0, 0) to (10, 0) with a radius of 2, the corners lie 2 units to either side of the
        // line.
        const Vec2 out = (to - from).perpendicular().normalized() * shape_.radius;
        addQuadrilateral({from - out, to - out, to + out, from + out});
    }
}

void ColliderProxy::addCircle(Vec2 center) {
    // Written as a negation so that a radius of NaN is turned away too.
    if (!(shape_.radius * 2 >= kThinnest)) return;
    b2CircleShape circle;
    circle.m_p = toMetres(center);
    circle.m_radius = shape_.radius / kUnitsPerMetre;
    addFixture(circle);
}

void ColliderProxy::addQuadrilateral(const std::array<Vec2, 4>& corners) {
    const Vec2 across = corners[1] - corners[0];
    const Vec2 up = corners[3] - corners[0];
    // Area over the longer side: a box of 10 by 0.2 gives 2 / 10 = 0.2 and is left out. If both
    // sides are zero, the result is NaN, which fails the test below as well.
    const float thickness = std::abs(cross(across, up)) / std::max(across.length(), up.length());
    if (!(thickness >= kThinnest)) return;

    std::array<b2Vec2, 4> metres;
    std::ranges::transform(corners, metres.begin(), toMetres);
    b2PolygonShape polygon;
    polygon.Set(metres.data(), metres.size());
    addFixture(polygon);
}

void ColliderProxy::addFixture(const b2Shape& shape) {
    // The density stays at its default of 0, so fixtures bring no mass of their own;
    // BodyProxy::weigh sets it.
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = settings_.material.friction;
    definition.restitution = settings_.material.bounciness;
    // Box2D hands this address back through of(), so the proxy must stay where it is for as long
    // as its fixtures exist.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures_.push_back(body_->body().CreateFixture(&definition));
}
