/*
 * Lays the points out by their summed straight distances, finds the section that holds the asked
 * distance, and bends it by the slopes at its two knots.
 */
#include "engine/animation/Spline.h"

Spline::Spline(const std::vector<Vec2>& points) {
    for (const Vec2 point : points) {
        const float reached = isEmpty() ? 0 : length() + distance(knots_.back().point, point);
        // A repeated point is dropped, so distances strictly rise and no span or slope divides by
        // zero: (0,0), (3,4), (3,4), (3,10) gives 0, 5, 11.
        if (isEmpty() || reached > length()) knots_.push_back({point, reached});
    }
}

Vec2 Spline::pointAt(float distance) const {
    const std::size_t next = std::ranges::upper_bound(knots_, distance, {}, &Knot::distance) - knots_.begin();
    if (next == 0) return knots_.front().point;
    if (next == knots_.size()) return knots_.back().point;

    // A cubic that leaves and meets the knots at their slopes: the straight way plus a bulge.
    const Knot& from = knots_[next - 1];
    const Knot& to = knots_[next];
    const float span = to.distance - from.distance;
    const float t = (distance - from.distance) / span;
    const Vec2 chord = to.point - from.point;
    const Vec2 bulge = mix(slopeAt(next - 1) * span - chord, chord - slopeAt(next) * span, t);
    return from.point + chord * t + bulge * (t * (1 - t));
}

Vec2 Spline::slopeAt(std::size_t index) const {
    // At either end the knot itself stands in for the neighbour it lacks.
    const Knot& before = knots_[index > 0 ? index - 1 : 0];
    const Knot& after = knots_[std::min(index + 1, knots_.size() - 1)];
    return (after.point - before.point) / (after.distance - before.distance);
}
