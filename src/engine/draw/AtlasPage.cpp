/*
 * Packs bitmaps into a texture page under a skyline: the steps of `outline_` run left to right and
 * together span the width. `placeFor` picks a spot, `raise` moves the outline down past it, and
 * `add` queues the pixels in `patches`. A page made from one bitmap has no outline, so nothing
 * more fits on it.
 */
#include "engine/draw/AtlasPage.h"

#include <bit>

namespace {

constexpr int kWhiteSpotSide = 4;

std::uint64_t newId() {
    static std::uint64_t latest = 0;
    return ++latest;
}

}  // namespace

AtlasPage::AtlasPage(int side) : width_(side), height_(side), id_(newId()), outline_{{0, 0, side}} {
    addWhiteSpot();
}

void AtlasPage::empty() {
    // The same places will soon hold other pixels, so the old id must not go on standing for them.
    id_ = newId();
    outline_ = {{0, 0, width_}};
    patches.clear();
    addWhiteSpot();
}

void AtlasPage::addWhiteSpot() {
    Bitmap white(kWhiteSpotSide, kWhiteSpotSide, Rgba::from(Color{}));
    // Needs a fresh outline and a side of at least 4, or there is no place to dereference. The
    // centre is kept, so that filtering reads only white.
    whiteSpot_ = (*add(white) + Vec2(kWhiteSpotSide, kWhiteSpotSide) / 2) / static_cast<float>(width_);
}

AtlasPage::AtlasPage(Bitmap bitmap, bool opaque)
    : width_(bitmap.width), height_(bitmap.height), opaque_(opaque), id_(newId()) {
    patches.push_back({0, 0, std::move(bitmap)});
}

AtlasPage::AtlasPage(int side, Target)
    : width_(side), height_(side), target_(true), id_(newId()), outline_{{0, 0, side}} {}

std::optional<Vec2> AtlasPage::add(Bitmap& bitmap) {
    const std::optional<Vec2> place = reserve(bitmap.width, bitmap.height);
    if (!place) return std::nullopt;
    patches.push_back({static_cast<int>(place->x), static_cast<int>(place->y), std::move(bitmap)});
    return place;
}

std::optional<Vec2> AtlasPage::reserve(int width, int height) {
    const std::optional<Step> place = placeFor(width, height);
    if (!place) return std::nullopt;
    raise(*place, height);
    return Vec2(place->x, place->y);
}

float AtlasPage::filled() const {
    double area = 0;
    for (const Step& step : outline_) area += static_cast<double>(step.width) * step.y;
    return static_cast<float>(area / (static_cast<double>(width_) * height_));
}

std::optional<AtlasPage::Step> AtlasPage::placeFor(int width, int height) const {
    std::optional<Step> best;
    // Only the left ends of steps are tried, and on a tie the leftmost wins.
    for (auto step = outline_.begin(); step != outline_.end() && step->x + width <= width_; ++step) {
        int y = 0;
        for (auto under = step; under != outline_.end() && under->x < step->x + width; ++under) {
            y = std::max(y, under->y);
        }
        if (y + height <= height_ && (!best || y < best->y)) best = Step{step->x, y, width};
    }
    return best;
}

// With steps (x, y, width) of (0, 10, 30) and (30, 4, 70), a 40 by 6 picture placed at (30, 4)
// gives (0, 10, 30), (30, 10, 40) and (70, 4, 30); the first two then merge into (0, 10, 70).
void AtlasPage::raise(const Step& place, int height) {
    const int end = place.x + place.width;
    std::vector<Step> outline;
    outline.reserve(outline_.size() + 2);
    for (const Step& step : outline_) {
        const int stepEnd = step.x + step.width;
        if (step.x < place.x) outline.push_back({step.x, step.y, std::min(stepEnd, place.x) - step.x});
        // The picture may span several steps, but its own step is pushed once, at the first it
        // touches.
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
