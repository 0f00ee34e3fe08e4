#pragma once

#include "engine/physics/Hull.h"

/// A shape on its way from one place to another, each of its points in a straight line, as time goes from
/// 0 to 1. Both hulls have the same number of points.
struct Sweep {
    Hull from;
    Hull to;

    bool isStill() const { return from.points == to.points; }
    Hull at(float time) const;
    /// Around the whole way.
    Rect bounds() const;
    /// How far its fastest point goes.
    float length() const;
    /// How far a point that sticks to the shape at `time` has yet to go.
    Vec2 remainingWay(Vec2 point, float time) const;
};

/// The first time at which the two overlap, if they ever do.
std::optional<float> firstTouch(const Sweep& a, const Sweep& b);
