#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// The value at `t` of the way from `from` to `to`; `t` may leave 0 to 1.
template <class T>
constexpr T mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The same direction within -180 to 180 degrees.
inline float wrapDegrees(float degrees) {
    return std::remainder(degrees, 360.f);
}
