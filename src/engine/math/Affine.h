#pragma once

#include "engine/math/Rect.h"

/// Takes one space into another: where its two axes and its origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine placing(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::fromAngle(degrees);
        return {turn * scale.x, turn.perpendicular() * scale.y, position};
    }

    constexpr Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 point(Vec2 p) const { return origin + vector(p); }

    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const {
        const Vec2 across = xAxis * rect.width();
        const Vec2 up = yAxis * rect.height();
        return Rect::around(point(rect.center()),
                            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
    }

    /// A space scaled to nothing has no inverse: everything then maps to the origin.
    constexpr Affine inverse() const {
        const float area = cross(xAxis, yAxis);
        if (area == 0) return {{}, {}, {}};
        Affine result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        result.origin = -result.vector(origin);
        return result;
    }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
    }
};
