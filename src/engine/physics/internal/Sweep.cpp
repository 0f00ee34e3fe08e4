#include "engine/physics/internal/Sweep.h"

namespace {

/// Shapes that slide along each other are advanced by at least this many units at a time.
constexpr float kShortestStride = 0.25f;

/// A space that moves and turns with the hull.
Affine frameOf(const Hull& hull) {
    const Vec2 side = hull.count > 1 ? hull.points[1] - hull.points[0] : Vec2{};
    return Affine::placing(hull.points[0], side.angle());
}

}  // namespace

Hull Sweep::at(float time) const {
    Hull hull = to;
    for (std::size_t i = 0; i < hull.count; ++i) hull.points[i] = mix(from.points[i], to.points[i], time);
    return hull;
}

Rect Sweep::bounds() const {
    return from.bounds().united(to.bounds());
}

float Sweep::length() const {
    float longest = 0;
    for (std::size_t i = 0; i < to.count; ++i)
        longest = std::max(longest, distance(from.points[i], to.points[i]));
    return longest;
}

Vec2 Sweep::remainingWay(Vec2 point, float time) const {
    return frameOf(to).point(frameOf(at(time)).inverse().point(point)) - point;
}

std::optional<float> firstTouch(const Sweep& a, const Sweep& b) {
    // No gap closes faster than the two move, so it is safe to advance by the time that this would take.
    const float closingSpeed = a.length() + b.length();
    for (float time = 0;;) {
        const float gap = separation(a.at(time), b.at(time)).distance;
        if (gap <= 0) return time;
        if (!(gap <= closingSpeed * (1 - time))) return std::nullopt;
        time = std::min(1.f, time + std::max(gap, kShortestStride) / closingSpeed);
    }
}
