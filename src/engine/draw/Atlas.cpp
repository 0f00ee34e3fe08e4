#include "engine/draw/Atlas.h"

#include <cmath>

#include "engine/draw/SpriteSource.h"

namespace {

constexpr int kPageSide = 2048;
constexpr int kDensePageSide = 4096;
/// From this many pixels a unit on, the screen gets the larger pages.
constexpr float kDenseScreen = 2.2f;
/// A picture with a side longer than this share of a page gets its own.
constexpr float kLongestSharedSide = 0.3f;
constexpr float kLongestSide = 4000;
/// Pages of their own are kept, drawn or not, until together they are larger than this share of a shared
/// page.
constexpr float kOwnPagesBudget = 0.75f;
/// An opaque picture this many pixels wide is backdrop: it is never turned, and blending it costs dearly.
constexpr int kNarrowestBackdrop = 330;

/// Small sprites are rasterised finer than the screen, which keeps them crisp when turned or between pixels.
constexpr float kOversampling = 1.4f;
constexpr float kLongestOversampledUnits = 200;

/// The screen's density is followed in eighths of a doubling: dragging a window's edge seldom starts afresh.
float steppedDensity(float pixelsPerUnit) {
    constexpr float kSteps = 8;
    return std::exp2(std::round(std::log2(pixelsPerUnit) * kSteps) / kSteps);
}

/// Sprites are made at their natural size times a power of the square root of two: this is the exponent. A
/// little enlargement is let pass, so that a pulse or a bounce needs no second copy.
int sizeClass(float scale) {
    constexpr float kEnlargement = 1.12f, kSmallest = -6, kLargest = 8;
    return static_cast<int>(std::clamp(std::ceil(2 * std::log2(scale / kEnlargement)), kSmallest, kLargest));
}

int pageSideFor(float density) {
    return density < kDenseScreen ? kPageSide : kDensePageSide;
}

std::size_t pixelsOf(const std::list<AtlasPage>& pages) {
    std::size_t count = 0;
    for (const AtlasPage& page : pages) count += static_cast<std::size_t>(page.size().x * page.size().y);
    return count;
}

/// `pixels` counts from the page's top left.
Rect uvOf(const AtlasPage& page, const Rect& pixels) {
    const Vec2 texel{1 / page.size().x, 1 / page.size().y};
    return {Vec2{pixels.min.x, pixels.max.y} * texel, Vec2{pixels.max.x, pixels.min.y} * texel};
}

}  // namespace

void Atlas::beginFrame(float pixelsPerUnit) {
    ++frame_;
    if (const float density = steppedDensity(pixelsPerUnit); density != density_) {
        density_ = density;
        dropSharedPages();
        sprites_.clear();
        ownPages_.clear();
    } else if (!sharedPagesNeeded_) {
        sharedPagesNeeded_ = std::max<std::size_t>(sharedPages_.size(), 1);
    } else if (sharedPages_.size() > *sharedPagesNeeded_) {
        dropSharedPages();  // Mostly the leavings of earlier scenes: what is still drawn comes back.
    }
    dropIdleOwnPages();
}

const Picture& Atlas::sprite(const SpriteSource& source, float scale) {
    const int exponent = sizeClass(scale);
    Picture& picture = sprites_[{&source, exponent}];
    if (!picture.page) {
        const float side = std::max(source.bounds.width(), source.bounds.height());
        float enlargement = std::exp2(exponent / 2.f);
        if (side * enlargement <= kLongestOversampledUnits) enlargement *= kOversampling;
        const auto [bitmap, extent] =
            source.rasterise(std::min(density_ * source.density * enlargement, kLongestSide / side));
        picture = store(bitmap, extent);
        const Vec2 perPixel{1 / extent.x, 1 / extent.y};
        picture.area = {picture.area.min * perPixel, picture.area.max * perPixel};
        if (!picture.page->isShared() && !picture.page->isOpaque())
            picture.cover = Cover::of(bitmap, extent, picture.area);
    }
    picture.page->lastDrawnFrame = frame_;
    return picture;
}

const Picture& Atlas::glyph(Glyph glyph, GlyphSize size) {
    const auto sixteenths = [](float pixels) { return static_cast<std::uint64_t>(std::lround(pixels * 16)); };
    const std::uint64_t key = std::uint64_t{glyph.font} << 60 | std::uint64_t{glyph.index} << 44 |
                              sixteenths(size.em) << 24 | sixteenths(size.stroke) << 8 |
                              sixteenths(size.shift);
    Picture& picture = glyphs_[key];
    if (!picture.page) {
        const auto [bitmap, corner] = fonts().rasterise(glyph, size.em, size.stroke, size.shift);
        picture = store(bitmap, Vec2(bitmap.width, bitmap.height));
        const Vec2 lowerLeft = corner - Vec2(0, bitmap.height);
        picture.area = {picture.area.min + lowerLeft, picture.area.max + lowerLeft};
    }
    picture.page->lastDrawnFrame = frame_;
    return picture;
}

const Picture& Atlas::boxMask(const BoxMask& mask) {
    Picture& picture = boxMasks_[mask.key()];
    if (!picture.page) {
        const Bitmap bitmap = mask.rasterise();
        picture = store(bitmap, Vec2(bitmap.width, bitmap.height));
    }
    picture.page->lastDrawnFrame = frame_;
    return picture;
}

AtlasPage& Atlas::anySharedPage() {
    return sharedPages_.empty() ? sharedPages_.emplace_back(pageSideFor(density_)) : sharedPages_.back();
}

std::size_t Atlas::pixelCount() const {
    return pixelsOf(sharedPages_) + pixelsOf(ownPages_);
}

void Atlas::dropSharedPages() {
    std::erase_if(sprites_,
                  [](const auto& entry) { return !entry.second.page || entry.second.page->isShared(); });
    glyphs_.clear();
    boxMasks_.clear();
    sharedPages_.clear();
    sharedPagesNeeded_.reset();
}

void Atlas::dropIdleOwnPages() {
    const float side = pageSideFor(density_);
    if (pixelsOf(ownPages_) <= kOwnPagesBudget * side * side) return;
    ownPages_.remove_if([&](const AtlasPage& page) {
        if (page.lastDrawnFrame + 1 == frame_) return false;
        const auto isOnPage = [&](const auto& entry) { return entry.second.page == &page; };
        std::erase_if(sprites_, isOnPage);
        std::erase_if(glyphs_, isOnPage);
        std::erase_if(boxMasks_, isOnPage);
        return true;
    });
}

Picture Atlas::store(const Bitmap& bitmap, Vec2 extent) {
    ++rasterisedCount_;
    const Rect whole{{}, extent};
    if (bitmap.width >= kNarrowestBackdrop && bitmap.isOpaque()) {
        AtlasPage& page = ownPages_.emplace_back(bitmap, true);
        return {&page, uvOf(page, whole), whole};
    }
    // Reaching to the middle of the clear border lets the edge fade out, and never samples a neighbour.
    const auto [page, corner] = place(bitmap.padded());
    const Vec2 inner = corner + Vec2{1, 1};
    return {page, uvOf(*page, Rect{inner, inner + extent}.grown(0.5f)), whole.grown(0.5f)};
}

std::pair<AtlasPage*, Vec2> Atlas::place(Bitmap bitmap) {
    const int side = pageSideFor(density_);
    if (std::max(bitmap.width, bitmap.height) > side * kLongestSharedSide) {
        return {&ownPages_.emplace_back(std::move(bitmap), false), {}};
    }
    if (const auto corner = anySharedPage().add(bitmap)) return {&sharedPages_.back(), *corner};
    AtlasPage& page = sharedPages_.emplace_back(side);
    return {&page, *page.add(bitmap)};
}
