/*
 * Measures distance, overlap and ray entry for rounded shapes by working on their cores, the bare
 * points, segments or quadrilaterals, and bringing in the radii separately. `separation` asks
 * Box2D how far apart two cores are. Where they touch or overlap, that gives no usable direction,
 * so a search over the side normals finds the depth instead. `overlap` builds on `separation`, and
 * `rayEntry` uses `overlap` to rule out a start inside the shape. A hull needs at least one point.
 */
#include "engine/physics/Hull.h"

#include <box2d/b2_distance.h>

namespace {

/// More than the rounding of a point that went through a deep tree of transforms, and less than can be seen.
constexpr float kRounding = 0.02f;
/// Cores nearer than this give no reliable direction from one to the other.
constexpr float kCoresTouch = 1e-3f;

/// Calls `visit` with both ends of each side of the core.
template <class Visit>
void forEachSide(const Hull& hull, Visit visit) {
    if (hull.count < 2) return;
    // The index wraps round to close the outline. A segment is therefore visited twice, once in
    // each direction, which `rayEntry` needs to get both flanks of a capsule.
    for (std::size_t i = 0; i < hull.count; ++i) {
        const Vec2 from = hull.points[i];
        const Vec2 to = hull.points[(i + 1) % hull.count];
        // A side of no length, as in a box of zero width, has no normal.
        if (from != to) visit(from, to);
    }
}

Vec2 farthest(const Hull& hull, Vec2 direction) {
    return std::ranges::max(hull.core(), {}, [&](Vec2 point) { return dot(point, direction); });
}

/// The shortest way to part two cores that overlap is square to a side of one of them.
Separation penetrationOfCores(const Hull& a, const Hull& b) {
    // Minus infinity lets the first candidate in and shows afterwards whether there was one.
    Separation best{.distance = -kInfinity};
    const auto tryAlong = [&](Vec2 normal, bool sideOfA) {
        const Vec2 deepestOfA = farthest(a, normal);
        const Vec2 deepestOfB = farthest(b, -normal);
        // Negative by the depth along `normal`. For unit boxes with `b` 0.8 to the right, +x gives
        // 0.3 - 0.5 = -0.2 and +y gives -1; the largest gap, -0.2, is the shortest way out.
        const float gap = dot(deepestOfB - deepestOfA, normal);
        if (gap <= best.distance) return;
        // The corner of the shape that does not own the side is exact; the point on the other
        // shape is its projection onto that side.
        const Vec2 onA = sideOfA ? deepestOfB - normal * gap : deepestOfA;
        best = {gap, onA, onA + normal * gap, normal};
    };
    for (const Hull* hull : {&a, &b}) {
        forEachSide(*hull, [&](Vec2 from, Vec2 to) {
            const Vec2 normal = (to - from).perpendicular().normalized();
            // Both signs are tried because the corners may run either way round, and a segment has
            // two faces.
            tryAlong(normal, hull == &a);
            tryAlong(-normal, hull == &a);
        });
    }
    // Neither core has a side, as with two circles on one centre, so up serves as the direction.
    if (std::isinf(best.distance)) tryAlong({0, 1}, true);
    return best;
}

Separation separationOfCores(const Hull& a, const Hull& b) {
    std::array<b2Vec2, 4> cornersA;
    std::array<b2Vec2, 4> cornersB;
    const auto convert = [](Vec2 point) { return b2Vec2(point.x, point.y); };
    std::ranges::transform(a.core(), cornersA.begin(), convert);
    std::ranges::transform(b.core(), cornersB.begin(), convert);

    b2DistanceInput input{};
    // The radius is 0 because `separation` subtracts the real ones. The proxies point into the
    // corner arrays, which must outlive the call to `b2Distance`.
    input.proxyA.Set(cornersA.data(), static_cast<int>(a.count), 0);
    input.proxyB.Set(cornersB.data(), static_cast<int>(b.count), 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Must be zeroed: a count of 0 makes the search start afresh.
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    if (output.distance < kCoresTouch) return penetrationOfCores(a, b);

    const Vec2 onA{output.pointA.x, output.pointA.y};
    const Vec2 onB{output.pointB.x, output.pointB.y};
    return {output.distance, onA, onB, (onB - onA) / output.distance};
}

/// How far the ray goes until it enters the circle; infinite when it never does.
float rayToCircle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
    const float aside = cross(direction, center - origin);
    // Grazing is a miss, so the corners of a box, with radius 0, are not hit here but as ends of
    // its sides.
    if (std::abs(aside) >= radius) return kInfinity;
    // With the centre 5 ahead and 3 aside and a radius of 5, half the chord is 4 and the ray
    // enters at 1.
    const float along = dot(direction, center - origin) - std::sqrt(radius * radius - aside * aside);
    return along >= 0 ? along : kInfinity;
}

float rayToSegment(Vec2 origin, Vec2 direction, Vec2 from, Vec2 to) {
    const float slant = cross(direction, to - from);
    if (slant == 0) return kInfinity;
    // Solves origin + direction * along = from + (to - from) * share by crossing out one unknown
    // at a time.
    const float along = cross(from - origin, to - from) / slant;
    const float share = cross(from - origin, direction) / slant;
    return along >= 0 && share >= 0 && share <= 1 ? along : kInfinity;
}

}  // namespace

Rect Hull::bounds() const {
    // Starts at a corner, since a default rectangle would draw in the origin.
    Rect box{points[0], points[0]};
    for (const Vec2 point : core()) box = box.including(point);
    return box.grown(radius);
}

Hull Hull::moved(const Affine& motion) const {
    Hull result = *this;
    for (std::size_t i = 0; i < count; ++i) result.points[i] = motion.point(points[i]);
    return result;
}

bool Hull::resembles(const Hull& other) const {
    const auto isClose = [](Vec2 a, Vec2 b) { return dot(a - b, a - b) <= kRounding * kRounding; };
    // Corners are compared in order, so the same outline begun at another corner does not count.
    return std::abs(radius - other.radius) <= kRounding && std::ranges::equal(core(), other.core(), isClose);
}

std::optional<float> Hull::rayEntry(Vec2 origin, Vec2 direction) const {
    float nearest = kInfinity;
    for (const Vec2 point : core())
        nearest = std::min(nearest, rayToCircle(origin, direction, point, radius));
    forEachSide(*this, [&](Vec2 from, Vec2 to) {
        const Vec2 out = (to - from).perpendicular().normalized() * radius;
        nearest = std::min(nearest, rayToSegment(origin, direction, from + out, to + out));
    });
    // From inside, the ray could still meet a far side. A start on the outline counts as inside
    // too.
    if (std::isinf(nearest) || overlap(*this, circle(origin, 0))) return std::nullopt;
    return nearest;
}

Separation separation(const Hull& a, const Hull& b) {
    // Cores 5 apart with radii 2 and 1 leave 2, and each point moves along the normal to its own
    // outline.
    const Separation cores = separationOfCores(a, b);
    return {cores.distance - a.radius - b.radius, cores.pointA + cores.normal * a.radius,
            cores.pointB - cores.normal * b.radius, cores.normal};
}

bool overlap(const Hull& a, const Hull& b) {
    return a.bounds().overlaps(b.bounds()) && separation(a, b).distance <= 0;
}
