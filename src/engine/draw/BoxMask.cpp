#include "engine/draw/BoxMask.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/math/Vec2.h"

namespace {

/// Radii are followed in eighths of a doubling, and those below a pixel in quarters of one. The corners are
/// stretched to their true size, so this only makes the soft edge a little wider or narrower.
constexpr float kFineSteps = 4;
constexpr float kStepsPerDoubling = 8;
/// For a box that grows or shrinks as it moves in, whose edge nobody looks at that closely.
constexpr float kStepsPerDoublingMoving = 2;
constexpr float kRimSteps = 8;
/// Two rows and columns between the corners: a filter reading across the middle finds the same on both sides.
constexpr int kMiddle = 2;
static_assert(kMiddle % 2 == 0, "a mask's side is even, so that its quarters meet in the middle");

float roundedTo(float value, float steps) {
    return std::round(value * steps) / steps;
}

/// Negative inside a square of that half side with corners of that radius, in pixels from its edge.
float signedDistance(Vec2 fromCenter, float half, float radius) {
    const Vec2 q{std::abs(fromCenter.x) - (half - radius), std::abs(fromCenter.y) - (half - radius)};
    const Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.length() + std::min(std::max(q.x, q.y), 0.f) - radius;
}

Color premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

Color unpremultiplied(Color ink) {
    return {ink.r / ink.a, ink.g / ink.a, ink.b / ink.a, ink.a};
}

/// A linear fade across one pixel, centred on the edge.
float coverage(float distance) {
    return clamp01(0.5f - distance);
}

}  // namespace

BoxMask BoxMask::fitting(float radius, float rim, float& pixelsPerMaskPixel, bool moving) {
    BoxMask mask;
    if (radius > 0) {
        const float steps = moving ? kStepsPerDoublingMoving : kStepsPerDoubling;
        mask.radius = radius < 1 ? std::max(roundedTo(radius, kFineSteps), 1 / kFineSteps)
                                 : std::exp2(roundedTo(std::log2(radius), steps));
    }
    pixelsPerMaskPixel = radius > 0 ? radius / mask.radius : 1;
    mask.rim = roundedTo(rim / pixelsPerMaskPixel, kRimSteps);
    return mask;
}

int BoxMask::corner() const {
    const float room = rim > 0 ? std::max(radius, rim + 0.5f) : radius;
    return std::max(1, static_cast<int>(std::ceil(room)));
}

Bitmap BoxMask::rasterise() const {
    const int side = 2 * corner() + kMiddle;
    const float half = side / 2.f;
    const Color rimInk = premultiplied(tones.rim);
    const Color fillInk = premultiplied(tones.fill);
    Bitmap bitmap(side, side);
    // The square looks the same mirrored across either middle: one quarter is worked out, and mirrored.
    const int quarter = side / 2;
    for (int y = 0; y < quarter; ++y) {
        for (int x = 0; x < quarter; ++x) {
            const Vec2 fromCenter{x + 0.5f - half, y + 0.5f - half};
            const float whole = coverage(signedDistance(fromCenter, half, radius));
            const float inside =
                rim > 0 ? coverage(signedDistance(fromCenter, half - rim, std::max(radius - rim, 0.f)))
                        : whole;
            const Color ink = rimInk * std::max(whole - inside, 0.f) + fillInk * inside;
            const Rgba pixel = Rgba::from(ink.a > 0 ? unpremultiplied(ink) : Color::clear());
            const int mirroredX = side - 1 - x;
            const int mirroredY = side - 1 - y;
            bitmap.at(x, y) = bitmap.at(mirroredX, y) = bitmap.at(x, mirroredY) =
                bitmap.at(mirroredX, mirroredY) = pixel;
        }
    }
    return bitmap;
}

std::pair<std::uint64_t, std::uint64_t> BoxMask::key() const {
    const auto steps = [](float value, float perUnit) {
        return static_cast<std::uint64_t>(std::lround(value * perUnit));
    };
    const auto packed = [](Color color) {
        const Rgba rgba = Rgba::from(color);
        return std::uint64_t{rgba.r} << 24 | std::uint64_t{rgba.g} << 16 | std::uint64_t{rgba.b} << 8 |
               rgba.a;
    };
    return {steps(radius, 256) << 32 | steps(rim, kRimSteps), packed(tones.rim) << 32 | packed(tones.fill)};
}
