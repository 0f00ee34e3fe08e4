/*
 * Looks up list entries, brings angles and numbers into range, and parses colours. The functions
 * share no state.
 */
#include "core/util/UniversalFunc.h"

#include <charconv>
#include <stdexcept>

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kUp = 90;

float parseChannel(std::string_view digits, std::size_t index) {
    const std::string_view pair = digits.substr(2 * index, 2);
    unsigned value = 0;
    // Parsing stops at the first character that is not a digit, so "1G" fails here although its
    // start is valid. "80" gives 128 / 255, about 0.5.
    if (std::from_chars(pair.begin(), pair.end(), value, 16).ptr != pair.end())
        throw std::invalid_argument("Not a hexadecimal colour: " + std::string(digits));
    return static_cast<float>(value) / 255;
}

}  // namespace

namespace UniversalFunc {

bool isExist(std::string_view text, const std::vector<std::string>& texts) {
    return std::ranges::find(texts, text) != texts.end();
}

bool isExist(const Node* node, const std::vector<Node*>& nodes) {
    return std::ranges::find(nodes, node) != nodes.end();
}

float vector2ToAngle(Vec2 direction) {
    if (direction == Vec2{}) return kUp;
    const float angle = direction.angle();
    return angle < 0 ? angle + kFullTurn : angle;
}

float offsetOfAngle(float param, float origin) {
    const float shifted = param - origin + kHalfTurn;
    // `fmod` keeps the sign of its first operand, so a negative remainder needs a full turn added.
    // For 10 against 350, `shifted` is -160, which becomes 200 and then 20.
    return std::fmod(shifted, kFullTurn) + (shifted < 0 ? kFullTurn : 0) - kHalfTurn;
}

float clamp(float param, float bound1, float bound2, bool repeat) {
    const auto [low, high] = std::minmax(bound1, bound2);
    const float span = high - low;
    // Equal bounds would divide by a span of 0 below, so they clamp even with `repeat`.
    if (!repeat || span == 0) return std::clamp(param, low, high);
    // Adds as many whole spans as it takes to get inside: with bounds 0 and 360, -400 needs two
    // and gives 320.
    if (param < low) return param + std::ceil((low - param) / span) * span;
    if (param > high) return param - std::ceil((param - high) / span) * span;
    return param;
}

std::int64_t FloorToLong(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The limit rounds up to 2^63 as a double, which does not fit the type, so equality must stop
    // here too. NaN fails both comparisons and gives the minimum.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return value > static_cast<double>(Limits::min()) ? static_cast<std::int64_t>(value) : Limits::min();
}

Color parseColor(std::string_view text) {
    // Each prefix is tried once and in this order, so "#0x" before the digits is removed whole,
    // but "0x#" leaves the "#".
    for (const std::string_view prefix : {"#", "0x"}) {
        if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    }
    const bool hasAlpha = text.size() == 8;
    if (text.size() != 6 && !hasAlpha) return {};
    return {parseChannel(text, 0), parseChannel(text, 1), parseChannel(text, 2),
            hasAlpha ? parseChannel(text, 3) : 1};
}

}  // namespace UniversalFunc
