#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Scalar.h"

/// A colour in four bytes. Alpha is not premultiplied.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// A channel's byte at full strength.
    static constexpr float kFull = 255;

    /// Inline: every vertex of every frame comes here.
    static Rgba from(Color color) {
        const auto byte = [](float channel) {
            // Adding a half rounds what cannot be negative, without the call that std::lround costs.
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            return static_cast<std::uint8_t>(clamp01(channel) * kFull + 0.5f);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {});

    Rgba& at(int x, int y) { return pixels[y * width + x]; }
    Rgba at(int x, int y) const { return pixels[y * width + x]; }

    /// Disregards the outermost pixels, which a picture may cover only in part.
    bool isOpaque() const;
    /// Inside a clear border of one pixel. Faint pixels take the colour of a visible neighbour, so that
    /// filtering gives smooth edges without a dark fringe.
    Bitmap padded() const;
    /// At a smaller size, each pixel the average of those that it stands for.
    Bitmap reduced(int newWidth, int newHeight) const;
};
