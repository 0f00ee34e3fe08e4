#include "engine/draw/AtlasPage.h"

#include <bit>

namespace {

constexpr int kWhiteSpotSide = 4;

}  // namespace

AtlasPage::AtlasPage(int side) : width_(side), height_(side), outline_{{0, 0, side}} {
    Bitmap white(kWhiteSpotSide, kWhiteSpotSide, Rgba::from(Color{}));
    whiteSpot_ = (*add(white) + Vec2(kWhiteSpotSide, kWhiteSpotSide) / 2) / side;
}

AtlasPage::AtlasPage(Bitmap bitmap, bool opaque)
    : width_(bitmap.width), height_(bitmap.height), opaque_(opaque) {
    patches.push_back({0, 0, std::move(bitmap)});
}

std::optional<Vec2> AtlasPage::add(Bitmap& bitmap) {
    const std::optional<Step> place = placeFor(bitmap.width, bitmap.height);
    if (!place) return std::nullopt;
    raise(*place, bitmap.height);
    patches.push_back({place->x, place->y, std::move(bitmap)});
    return Vec2(place->x, place->y);
}

std::optional<AtlasPage::Step> AtlasPage::placeFor(int width, int height) const {
    std::optional<Step> best;
    for (auto step = outline_.begin(); step != outline_.end() && step->x + width <= width_; ++step) {
        int y = 0;
        for (auto under = step; under != outline_.end() && under->x < step->x + width; ++under) {
            y = std::max(y, under->y);
        }
        if (y + height <= height_ && (!best || y < best->y)) best = Step{step->x, y, width};
    }
    return best;
}

void AtlasPage::raise(const Step& place, int height) {
    const int end = place.x + place.width;
    std::vector<Step> outline;
    outline.reserve(outline_.size() + 2);
    for (const Step& step : outline_) {
        const int stepEnd = step.x + step.width;
        if (step.x < place.x) outline.push_back({step.x, step.y, std::min(stepEnd, place.x) - step.x});
        if (step.x < end && stepEnd > place.x && (outline.empty() || outline.back().x < place.x)) {
            outline.push_back({place.x, place.y + height, place.width});
        }
        if (stepEnd > end)
            outline.push_back({std::max(step.x, end), step.y, stepEnd - std::max(step.x, end)});
    }
    outline_.clear();
    for (const Step& step : outline) {
        if (!outline_.empty() && outline_.back().y == step.y) {
            outline_.back().width += step.width;
        } else {
            outline_.push_back(step);
        }
    }
}
