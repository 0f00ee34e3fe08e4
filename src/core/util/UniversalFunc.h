#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

class Node;

/// Numbers, angles and parsing. Angles are degrees counter-clockwise from +x.
namespace UniversalFunc {

/// The sign, with 0 counting as positive.
constexpr int laydau(float value) {
    return value < 0 ? -1 : 1;
}

/// The bounds are included, and may come in either order.
constexpr bool isBeetween(float param, float a, float b) {
    return std::min(a, b) <= param && param <= std::max(a, b);
}

bool isExist(std::string_view text, const std::vector<std::string>& texts);
bool isExist(const Node* node, const std::vector<Node*>& nodes);

/// Within 0 to 360. The zero vector points up.
float vector2ToAngle(Vec2 direction);

/// The rotation that turns a node's +x axis along `direction`, and then by `offset` more.
inline float vector2toQuaternion(Vec2 direction, float offset = 0) {
    return direction.angle() + offset;
}

/// How far `param` lies from `origin`, within -180 to 180.
float offsetOfAngle(float param, float origin);

/// The bounds may come in either order. With `repeat` a value beyond one bound comes back in at the other.
float clamp(float param, float bound1, float bound2, bool repeat);

/// One step from `start` towards `end`, never past it and never backwards.
inline Vec2 moveTo(Vec2 start, Vec2 end, float step) {
    return distance(start, end) <= step ? end : start + (end - start).normalized() * std::max(step, 0.f);
}

constexpr std::int64_t Min(std::int64_t a, std::int64_t b) {
    return std::min(a, b);
}

constexpr std::int64_t Max(std::int64_t a, std::int64_t b) {
    return std::max(a, b);
}

/// Drops the fraction, and stops at the type's limits.
std::int64_t FloorToLong(double value);

/// RRGGBB or RRGGBBAA, after an optional "#" and "0x". Any other length is white; a digit that is not
/// hexadecimal throws `std::invalid_argument`.
Color parseColor(std::string_view text);

}  // namespace UniversalFunc
