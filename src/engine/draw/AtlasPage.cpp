#include "engine/draw/AtlasPage.h"

#include <bit>

namespace {

constexpr int kWhiteSpotSide = 4;

/// Shelves come in four heights to each doubling, so that pictures of similar heights share one.
int shelfHeightFor(int height) {
    const int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

}  // namespace

AtlasPage::AtlasPage(int side) : width_(side), height_(side) {
    Bitmap white(kWhiteSpotSide, kWhiteSpotSide, Rgba::from(Color{}));
    whiteSpot_ = (*add(white) + Vec2(kWhiteSpotSide, kWhiteSpotSide) / 2) / side;
}

AtlasPage::AtlasPage(Bitmap bitmap, bool opaque)
    : width_(bitmap.width), height_(bitmap.height), opaque_(opaque) {
    patches.push_back({0, 0, std::move(bitmap)});
}

std::optional<Vec2> AtlasPage::add(Bitmap& bitmap) {
    Shelf* shelf = shelfFor(bitmap);
    if (!shelf) return std::nullopt;
    const int x = shelf->used;
    shelf->used += bitmap.width;
    patches.push_back({x, shelf->y, std::move(bitmap)});
    return Vec2(x, shelf->y);
}

AtlasPage::Shelf* AtlasPage::shelfFor(const Bitmap& bitmap) {
    const int height = shelfHeightFor(bitmap.height);
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + bitmap.width <= width_) return &shelf;
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    return y + height <= height_ ? &shelves_.emplace_back(Shelf{y, height}) : nullptr;
}
