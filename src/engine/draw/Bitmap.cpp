/*
 * Prepares pictures in memory for drawing: tells whether one can go unblended, adds a border that
 * filtering can read into, and shrinks by averaging. `padded` and `reduced` build new bitmaps and
 * leave their source as it was.
 */
#include "engine/draw/Bitmap.h"

#include <algorithm>

#include "engine/math/Rect.h"

namespace {

/// Below this alpha a pixel's own colour is mostly rounding error.
constexpr int kFaint = 12;

Rgba mostVisible(Rgba a, Rgba b, Rgba c) {
    const Rgba first = a.a >= b.a ? a : b;
    return first.a >= c.a ? first : c;
}

// Colours are weighted by alpha as well as by the area covered, so clear pixels thin the result
// without darkening it: an opaque red pixel beside a clear one averages to red at half alpha.
Rgba averageOver(const Bitmap& bitmap, const Rect& area) {
    Color sum{0, 0, 0, 0};
    const Rect inside = area.intersection({{}, Vec2(bitmap.width, bitmap.height)});
    for (int y = static_cast<int>(inside.min.y); y < inside.max.y; ++y) {
        for (int x = static_cast<int>(inside.min.x); x < inside.max.x; ++x) {
            const Rect share = inside.intersection({Vec2(x, y), Vec2(x + 1, y + 1)});
            const Rgba pixel = bitmap.at(x, y);
            const float weight = share.width() * share.height() * pixel.a / Rgba::kFull;
            sum = sum + Color{pixel.r / Rgba::kFull, pixel.g / Rgba::kFull, pixel.b / Rgba::kFull} * weight;
        }
    }
    // Nothing visible was found, and dividing by the alpha would fail.
    if (sum.a == 0) return {};
    return Rgba::from((sum * (1 / sum.a)).withAlpha(sum.a / (inside.width() * inside.height())));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

bool Bitmap::isOpaque() const {
    constexpr int kOpaqueEnough = 250;  // Blending inside the rasteriser rounds down.
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            if (at(x, y).a < kOpaqueEnough) return false;
        }
    }
    // A smaller bitmap has no inner pixels, so the loops above have tested nothing.
    return width > 2 && height > 2;
}

Bitmap Bitmap::padded() const {
    Bitmap result(width + 2, height + 2);
    // For each column the most visible pixel of three rows, with two clear columns at either side.
    std::vector<Rgba> columns(width + 4);
    const auto pixelOrClear = [this](int x, int y) { return y >= 0 && y < height ? at(x, y) : Rgba{}; };
    for (int y = -1; y <= height; ++y) {
        for (int x = 0; x < width; ++x) {
            result.at(x + 1, y + 1) = pixelOrClear(x, y);
            columns[x + 2] = mostVisible(pixelOrClear(x, y), pixelOrClear(x, y - 1), pixelOrClear(x, y + 1));
        }
        for (int x = 0; x < result.width; ++x) {
            // Column `x` here is the source's `x - 1`, kept in `columns[x + 1]`, so the lender is
            // the most visible of the three by three pixels around this one. Only its colour is
            // taken: the alpha stays, and the shape with it.
            Rgba& pixel = result.at(x, y + 1);
            if (pixel.a >= kFaint) continue;
            const Rgba lender = mostVisible(columns[x + 1], columns[x], columns[x + 2]);
            pixel = {lender.r, lender.g, lender.b, pixel.a};
        }
    }
    return result;
}

Bitmap Bitmap::reduced(int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    const Vec2 step{static_cast<float>(width) / newWidth, static_cast<float>(height) / newHeight};
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // From 5 columns to 2 the step is 2.5: the first pixel averages columns 0 and 1 and
            // half of column 2.
            result.at(x, y) = averageOver(*this, {Vec2(x, y) * step, Vec2(x + 1, y + 1) * step});
        }
    }
    return result;
}
