/*
 * A plain colour value with channel-by-channel arithmetic, in which nothing is clamped, so results
 * may leave 0 to 1.
 */
#pragma once

#include <cstdint>

/// Channels run from 0 to 1; alpha is not premultiplied. The default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds tighter than the mask: 0xFF8000 gives 255, 128 and 0, hence 1, about
        // 0.502 and 0. Bits above the lowest 24 are dropped.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    // White at zero alpha, so a mix towards opaque white changes alpha alone.
    static constexpr Color clear() { return {1, 1, 1, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};
