#pragma once

#include "engine/math/Vec2.h"

/// An upright rectangle, from its lower-left to its upper-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 size() const { return max - min; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// (0, 0) is the lower-left corner and (1, 1) the upper-right one.
    constexpr Vec2 pointAt(Vec2 fraction) const { return min + size() * fraction; }

    /// The lower and left edges are inside, the upper and right ones outside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    /// Touching counts.
    constexpr bool overlaps(const Rect& other) const {
        return max.x >= other.min.x && min.x <= other.max.x && max.y >= other.min.y && min.y <= other.max.y;
    }
    constexpr Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    /// The smallest rectangle around both.
    constexpr Rect united(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    constexpr Rect including(Vec2 point) const { return united({point, point}); }
    constexpr Rect grown(float margin) const {
        return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
    }

    constexpr bool operator==(const Rect&) const = default;
};
