/*
 * Float vector arithmetic by value, shared by points, directions and sizes. Angles come and go in
 * degrees and are turned into radians just around the trigonometric calls. Rotation is built from
 * `fromAngle` and `perpendicular`, and the compound assignments from the plain operators.
 */
#pragma once

#include "engine/math/Scalar.h"

/// A point or a direction. y is up; angles are degrees counter-clockwise from +x.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    static Vec2 fromAngle(float degrees) {
        return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    }

    float length() const { return std::sqrt(x * x + y * y); }
    /// Within -180 to 180.
    float angle() const { return toDegrees(std::atan2(y, x)); }
    /// The zero vector stays zero.
    Vec2 normalized() const {
        // Without the test below, a zero vector would divide 0 by 0 and spread NaN.
        const float size = length();
        return size > 0 ? *this / size : Vec2{};
    }
    // `limit` must not be negative, or the result would point backwards.
    Vec2 shortenedTo(float limit) const { return length() > limit ? normalized() * limit : *this; }
    Vec2 rotated(float degrees) const {
        // `turn` is where the x axis lands and its perpendicular where the y axis lands. (1, 2)
        // turned by 90 degrees is (0, 1) * 1 + (-1, 0) * 2 = (-2, 1), but for rounding.
        const Vec2 turn = fromAngle(degrees);
        return turn * x + turn.perpendicular() * y;
    }
    /// A quarter turn counter-clockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }

    /// 0 is x, 1 is y: for code that works along either axis.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Component by component; for the scalar product use `dot`.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Positive when `b` lies counter-clockwise of `a`, as 1 for (1, 0) and (0, 1), and zero when they
// are parallel.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline float distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}
