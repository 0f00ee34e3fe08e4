#include "engine/draw/Cover.h"

#include <algorithm>

namespace {

/// Wide enough that the pieces stay few, narrow enough to follow a skyline.
constexpr int kColumns = 32;
constexpr std::uint8_t kOpaque = 255;

/// The least and most alpha of each row over some columns, each widened by a pixel all round: filtering
/// reads that far, and past the bitmap's edge it reads clear.
struct RowAlphas {
    std::vector<std::uint8_t> least;
    std::vector<std::uint8_t> most;
};

RowAlphas rowAlphas(const Bitmap& bitmap, int firstColumn, int endColumn) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    std::vector<std::uint8_t> least(height, kOpaque);
    std::vector<std::uint8_t> most(height, 0);
    for (int y = 0; y < height; ++y) {
        if (firstColumn == 0 || endColumn == width) least[y] = 0;
        for (int x = std::max(firstColumn - 1, 0); x < std::min(endColumn + 1, width); ++x) {
            least[y] = std::min(least[y], bitmap.at(x, y).a);
            most[y] = std::max(most[y], bitmap.at(x, y).a);
        }
    }
    RowAlphas widened{least, most};
    for (int y = 0; y < height; ++y) {
        for (const int neighbour : {y - 1, y + 1}) {
            const bool inside = neighbour >= 0 && neighbour < height;
            widened.least[y] = std::min<std::uint8_t>(widened.least[y], inside ? least[neighbour] : 0);
            widened.most[y] = std::max<std::uint8_t>(widened.most[y], inside ? most[neighbour] : 0);
        }
    }
    return widened;
}

}  // namespace

Cover Cover::of(const Bitmap& bitmap, Vec2 extent, const Rect& area) {
    // From pixels counted from the top left to fractions of the bounds; the bitmap's edges reach out to the
    // picture's.
    const auto atColumn = [&](int x) {
        return x == 0 ? area.min.x : x == bitmap.width ? area.max.x : static_cast<float>(x) / extent.x;
    };
    const auto atRow = [&](int y) {
        return y == 0 ? area.max.y : y == bitmap.height ? area.min.y : 1 - static_cast<float>(y) / extent.y;
    };

    Cover cover;
    const auto add = [&](int left, int right, int top, int bottom, bool opaque) {
        if (bottom > top)
            cover.pieces.push_back(
                {{{atColumn(left), atRow(bottom)}, {atColumn(right), atRow(top)}}, opaque});
    };
    for (int column = 0; column < kColumns; ++column) {
        const int left = bitmap.width * column / kColumns;
        const int right = bitmap.width * (column + 1) / kColumns;
        if (right == left) continue;
        const auto [least, most] = rowAlphas(bitmap, left, right);
        int top = 0;
        while (top < bitmap.height && most[top] == 0) ++top;
        if (top == bitmap.height) continue;
        int bottom = bitmap.height;
        while (most[bottom - 1] == 0) --bottom;

        // The longest run of opaque rows.
        int opaqueTop = top;
        int opaqueBottom = top;
        for (int y = top; y < bottom;) {
            if (least[y] < kOpaque) {
                ++y;
                continue;
            }
            const int start = y;
            while (y < bottom && least[y] == kOpaque) ++y;
            if (y - start > opaqueBottom - opaqueTop) {
                opaqueTop = start;
                opaqueBottom = y;
            }
        }
        add(left, right, top, opaqueTop, false);
        add(left, right, opaqueTop, opaqueBottom, true);
        add(left, right, opaqueBottom, bottom, false);
    }
    return cover;
}
