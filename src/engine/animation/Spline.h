#pragma once

#include <vector>

#include "engine/math/Vec2.h"

/// A smooth curve through points, measured by the straight distances between them.
class Spline {
public:
    explicit Spline(const std::vector<Vec2>& points);

    bool isEmpty() const { return knots_.empty(); }
    float length() const { return isEmpty() ? 0 : knots_.back().distance; }
    /// For a spline that is not empty. Beyond its ends it gives those.
    Vec2 pointAt(float distance) const;

private:
    struct Knot {
        Vec2 point;
        float distance;
    };

    Vec2 slopeAt(std::size_t index) const;

    std::vector<Knot> knots_;
};
