#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/math/Affine.h"

/// How two shapes stand to each other.
struct Separation {
    /// Negative by the depth of an overlap. Moving the second shape by `pointA - pointB` makes them just
    /// touch.
    float distance = 0;
    /// On the outlines of the first and of the second shape.
    Vec2 pointA;
    Vec2 pointB;
    /// The way out of the first shape towards the second.
    Vec2 normal;
};

/// The shape of any collider: all that lies within `radius` of a point (a circle), of a segment (a capsule)
/// or of a quadrilateral (a box).
struct Hull {
    static Hull circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static Hull capsule(Vec2 from, Vec2 to, float radius) { return {{from, to}, 2, radius}; }

    std::array<Vec2, 4> points;
    std::size_t count = 0;
    float radius = 0;

    std::span<const Vec2> core() const { return {points.data(), count}; }
    Rect bounds() const;
    /// `motion` must not scale.
    Hull moved(const Affine& motion) const;
    /// Equal but for rounding.
    bool resembles(const Hull& other) const;

    /// How far a ray goes before it enters. None when it misses, or starts inside. `direction` is a unit
    /// vector.
    std::optional<float> rayEntry(Vec2 origin, Vec2 direction) const;
};

Separation separation(const Hull& a, const Hull& b);

/// Touching counts.
bool overlap(const Hull& a, const Hull& b);
