#include "engine/draw/Bitmap.h"

#include <algorithm>

#include "engine/math/Rect.h"

namespace {

constexpr float kFull = 255;

/// The colour of the most visible pixel around (x, y), made clear.
Rgba bledColor(const Bitmap& bitmap, int x, int y) {
    Rgba strongest;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            if (bitmap.at(column, row).a > strongest.a) strongest = bitmap.at(column, row);
        }
    }
    strongest.a = 0;
    return strongest;
}

Rgba averageOver(const Bitmap& bitmap, const Rect& area) {
    Color sum{0, 0, 0, 0};
    const Rect inside = area.intersection({{}, Vec2(bitmap.width, bitmap.height)});
    for (int y = static_cast<int>(inside.min.y); y < inside.max.y; ++y) {
        for (int x = static_cast<int>(inside.min.x); x < inside.max.x; ++x) {
            const Rect share = inside.intersection({Vec2(x, y), Vec2(x + 1, y + 1)});
            const Rgba pixel = bitmap.at(x, y);
            const float weight = share.width() * share.height() * pixel.a / kFull;
            sum = sum + Color{pixel.r / kFull, pixel.g / kFull, pixel.b / kFull} * weight;
        }
    }
    if (sum.a == 0) return {};
    return Rgba::from((sum * (1 / sum.a)).withAlpha(sum.a / (inside.width() * inside.height())));
}

}  // namespace

Rgba Rgba::from(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(clamp01(channel) * kFull + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

bool Bitmap::isOpaque() const {
    constexpr int kOpaqueEnough = 250;  // Blending inside the rasteriser rounds down.
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            if (at(x, y).a < kOpaqueEnough) return false;
        }
    }
    return width > 2 && height > 2;
}

Bitmap Bitmap::padded() const {
    Bitmap result(width + 2, height + 2);
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
            const bool visible = x >= 0 && x < width && y >= 0 && y < height && at(x, y).a > 0;
            result.at(x + 1, y + 1) = visible ? at(x, y) : bledColor(*this, x, y);
        }
    }
    return result;
}

Bitmap Bitmap::reduced(int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    const Vec2 step{static_cast<float>(width) / newWidth, static_cast<float>(height) / newHeight};
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            result.at(x, y) = averageOver(*this, {Vec2(x, y) * step, Vec2(x + 1, y + 1) * step});
        }
    }
    return result;
}
