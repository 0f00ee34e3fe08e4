#include "engine/draw/Atlas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/base/Parallel.h"
#include "engine/base/Task.h"
#include "engine/draw/SpriteSource.h"

namespace {

constexpr int kPageSide = 2048;
constexpr int kDensePageSide = 4096;
/// From this many pixels a unit on, the screen gets the larger pages.
constexpr float kDenseScreen = 2.2f;
/// A picture with a side longer than this share of a page gets its own.
constexpr float kLongestSharedSide = 0.3f;
constexpr float kLongestSide = 4000;
/// A shared page fuller than this when a scene starts is emptied for it.
constexpr float kFullestPageKeptForAScene = 0.6f;
/// Warming up stops once the shared page is this full: what a scene shows must find room without a new page,
/// which memory cannot spare.
constexpr float kFullestForWarming = 0.75f;
/// A caption's worth of glyphs, each pass of its letters, is made when first drawn in play, so that it pops
/// in crisp, unless they are large enough to take longer than this; what comes beyond that in one frame, such
/// as a whole screen growing in, is stood in for.
constexpr int kMostGlyphsMadeInPlay = 24;
constexpr auto kMostGlyphTimeInPlay = std::chrono::microseconds(800);
/// A glyph drawn from one of its sizes made scaled by no more than these looks as sharp as its own: text that
/// grows in or shrinks away is drawn so, and only the sizes at which it stays are made.
constexpr float kGlyphEnlargement = 1.12f;
constexpr float kGlyphShrinking = 2.5f;
/// How far the stroke of a glyph standing in for another may differ from its own, in ems.
constexpr float kSameStroke = 0.002f;
/// Pages of their own are kept, drawn or not, until together they are larger than this share of a shared
/// page.
constexpr float kOwnPagesBudget = 0.75f;
/// An opaque picture this many pixels wide is backdrop: it is never turned, and blending it costs dearly.
constexpr int kNarrowestBackdrop = 330;

/// Small sprites are rasterised finer than the screen, which keeps them crisp when turned or between pixels.
constexpr float kOversampling = 1.4f;
constexpr float kLongestOversampledUnits = 200;

/// Threads that rasterise a frame's new sprites together. More would mostly wait for the largest picture.
constexpr unsigned kMostThreads = 4;
/// Smaller sprites take less time to make than to paint the frame again for: they are made when asked for,
/// unless the frame is to be painted again anyway.
constexpr float kFewestPixelsToMakeTogether = 256 * 256;

/// The screen's density is followed in eighths of a doubling: dragging a window's edge seldom starts afresh.
float steppedDensity(float pixelsPerUnit) {
    constexpr float kSteps = 8;
    return std::exp2(std::round(std::log2(pixelsPerUnit) * kSteps) / kSteps);
}

/// Sprites are made at their natural size times a power of `Atlas::kSizeStep`: this is the exponent. A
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

bool isBackdrop(const Bitmap& bitmap) {
    return bitmap.width >= kNarrowestBackdrop && bitmap.isOpaque();
}

/// What a picture is drawn with while it is not made yet.
const Picture& blank() {
    static const Picture kBlank;
    return kBlank;
}

/// The image library sets up state of its own as it loads a PNG, so those are loaded on the calling thread.
bool isSafeOnAnyThread(const SpriteSource& source) {
    return source.file.extension() == ".svg";
}

}  // namespace

bool Atlas::SpriteOrder::operator()(const SpriteKey& one, const SpriteKey& other) const {
    return std::pair(one.first->serial, one.second) < std::pair(other.first->serial, other.second);
}

Atlas::Atlas(unsigned threads) : threads_(std::clamp(threads, 1u, kMostThreads)) {}

void Atlas::beginFrame(float pixelsPerUnit, std::uint64_t scene) {
    keepNoted();
    ++frame_;
    ++framesInScene_;
    if (scene != scene_) {
        scene_ = scene;
        framesInScene_ = 1;
        sceneWarm_ = false;
        // What earlier scenes left is kept, for a new scene shows much of it again, unless it leaves too
        // little room for what is new: a second page is more than memory can spare. A second page that the
        // last scene opened is let go of too, for the next may never need it.
        if (sharedPages_.size() > 1 ||
            (!sharedPages_.empty() && sharedPages_.back().filled() > kFullestPageKeptForAScene))
            dropSharedPages();
    }
    if (const float density = steppedDensity(pixelsPerUnit); density != density_) {
        density_ = density;
        dropSharedPages();
        sprites_.clear();
        ownPages_.clear();
    } else if (sceneWarm_ && sharedPages_.size() > sharedPagesNeeded_) {
        dropSharedPages();  // A scene that keeps showing new things: what it still draws comes back.
    }
    takeInBackground(budgetClock().isDriven());
    const float side = pageSideFor(density_);
    if (pixelsOf(ownPages_) > kOwnPagesBudget * side * side)
        dropPages(ownPages_, [this](const AtlasPage& page) { return page.lastDrawnFrame + 1 != frame_; });
    noted_.clear();
    standIns_.clear();
    glyphsMadeInFrame_ = 0;
    glyphTimeInFrame_ = {};
}

void Atlas::markSceneWarm() {
    sceneWarm_ = true;
    sharedPagesNeeded_ = std::max<std::size_t>(sharedPages_.size(), 1);
}

const Picture& Atlas::sprite(const SpriteSource& source, float scale) {
    const SpriteKey key{&source, sizeClass(scale)};
    if (const auto made = sprites_.find(key); made != sprites_.end()) return drawn(made->second);
    if (!isScenesFirstFrame() && isSafeOnAnyThread(source)) {
        if (Picture* nearest = nearestMade(source, key.second)) {
            makeInBackground(key);
            standingIn_.insert(key);
            return drawn(*nearest);
        }
    }
    // One being made already is worth waiting for: it is mostly done.
    if (const auto making = background_.find(key); making != background_.end()) {
        takeIn(making, true);
        startWaiting();
        if (const auto made = sprites_.find(key); made != sprites_.end()) return drawn(made->second);
    }
    // In play, the sprites that a frame waits for are few and small, but each takes long to make for its
    // size, so they are made together however small; so are those of a frame that is painted again anyway.
    if (noting_ && (!isScenesFirstFrame() || behind_ || madePixels(key) >= kFewestPixelsToMakeTogether)) {
        noted_.try_emplace(key);
        behind_ = true;
        return blank();
    }
    if (behind_) return blank();
    if (!isScenesFirstFrame()) ++coldCount_;
    return drawn(sprites_[key] = storeSprite(takePreparedSprite(key)));
}

const Picture& Atlas::warm(const SpriteSource& source, float scale) {
    const SpriteKey key{&source, sizeClass(scale)};
    if (const auto made = sprites_.find(key); made != sprites_.end()) return drawn(made->second);
    if (!isSafeOnAnyThread(source)) return drawn(sprites_[key] = storeSprite(takePreparedSprite(key)));
    if (noting_) {
        noted_.try_emplace(key);  // Made with the frame's own, and kept when the frame is done.
    } else {
        makeInBackground(key);
    }
    return blank();
}

bool Atlas::hasRoomToWarm() const {
    return sharedPages_.empty() || sharedPages_.back().filled() < kFullestForWarming;
}

void Atlas::finishWarming() {
    while (isWarming()) takeInBackground(true);
}

const Picture& Atlas::drawn(Picture& picture) const {
    picture.page->lastDrawnFrame = frame_;
    return picture;
}

Picture* Atlas::nearestMade(const SpriteSource& source, int sizeClass) {
    Picture* nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    for (auto made = sprites_.lower_bound({&source, std::numeric_limits<int>::min()});
         made != sprites_.end() && made->first.first == &source; ++made) {
        // A larger one shrunk looks better than a smaller one enlarged, so it wins a tie.
        const int distance = 2 * std::abs(made->first.second - sizeClass) - (made->first.second > sizeClass);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &made->second;
        }
    }
    return nearest;
}

void Atlas::makeInBackground(const SpriteKey& key) {
    if (background_.contains(key) || std::ranges::find(waiting_, key) != waiting_.end()) return;
    waiting_.push_back(key);
    startWaiting();
}

void Atlas::startWaiting() {
    while (!waiting_.empty() && background_.size() < threads_) {
        const SpriteKey key = waiting_.front();
        const float pixelsPerUnit = pixelsPerUnitFor(key);
        const int pageSide = pageSideFor(density_);
        auto make = [source = key.first, pixelsPerUnit, pageSide]() -> std::optional<Prepared> {
            try {
                return prepareSprite(*source, pixelsPerUnit, pageSide);
            } catch (const std::exception&) {
                return std::nullopt;  // Left to be made when asked for, where its fault is reported as any
                                      // other.
            }
        };
        // Where no thread can be started it is made now, and taken in with those made in the background.
        background_.emplace(key, Background{pixelsPerUnit, tasks::start(std::move(make))});
        waiting_.pop_front();
    }
}

void Atlas::takeInBackground(bool waitForAll) {
    for (auto entry = background_.begin(); entry != background_.end();) {
        if (!waitForAll &&
            entry->second.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++entry;
        } else {
            entry = takeIn(entry, false);
        }
    }
    startWaiting();
}

Atlas::SpriteMap<Atlas::Background>::iterator Atlas::takeIn(SpriteMap<Background>::iterator entry,
                                                            bool shown) {
    auto& [key, background] = *entry;
    std::optional<Prepared> prepared = background.made.get();
    // What was only warmed up waits to be shown, unless there is room for it.
    const bool wanted = standingIn_.erase(key) > 0 || shown || hasRoomToWarm();
    if (prepared && wanted && background.pixelsPerUnit == pixelsPerUnitFor(key) && !sprites_.contains(key)) {
        ++rasterisedCount_;
        sprites_.emplace(key, storeSprite(std::move(*prepared)));
    }
    return background_.erase(entry);
}

const Picture& Atlas::glyph(Glyph glyph, GlyphSize size, bool filtered) {
    const std::uint64_t key = glyphKey(glyph, size);
    if (const auto made = glyphs_.find(key); made != glyphs_.end()) return drawn(made->second);
    if (!isScenesFirstFrame()) {
        const bool mayMake =
            glyphsMadeInFrame_ < kMostGlyphsMadeInPlay && glyphTimeInFrame_ < kMostGlyphTimeInPlay;
        const auto [standIn, scale] = standInGlyph(glyph, size, mayMake);
        if (standIn && scale == 1 && filtered) return *standIn;
        if (standIn) {
            const auto [waiting, added] = waitingGlyphFrames_.try_emplace(key, Asked{frame_, frame_});
            if (added) waitingGlyphs_.push_back({glyph, size});
            waiting->second.last = frame_;
            return *standIn;
        }
    }
    if (behind_) return blank();
    ++glyphsMadeInFrame_;
    const auto start = budgetClock().now();
    Picture& made = makeGlyph(glyph, size);
    glyphTimeInFrame_ += budgetClock().now() - start;
    return drawn(made);
}

const Picture& Atlas::warmGlyph(Glyph glyph, GlyphSize size) {
    if (const auto made = glyphs_.find(glyphKey(glyph, size)); made != glyphs_.end())
        return drawn(made->second);
    return behind_ ? blank() : drawn(makeGlyph(glyph, size));
}

bool Atlas::hasGlyph(Glyph glyph, GlyphSize size) const {
    return glyphs_.contains(glyphKey(glyph, size));
}

void Atlas::makeWaitingGlyphs(BudgetClock::TimePoint deadline) {
    for (std::size_t left = waitingGlyphs_.size(); left > 0 && budgetClock().now() < deadline; --left) {
        const auto [glyph, size] = waitingGlyphs_.front();
        waitingGlyphs_.pop_front();
        const auto asked = waitingGlyphFrames_.find(glyphKey(glyph, size));
        // Text that grows in or shrinks away passes through sizes that are not worth making: only one that a
        // text has stayed at since the frame before is.
        if (asked->second.last == frame_ && asked->second.first == frame_) {
            waitingGlyphs_.push_back({glyph, size});
            continue;
        }
        const bool shown = asked->second.last == frame_;
        waitingGlyphFrames_.erase(asked);
        if (shown && !glyphs_.contains(glyphKey(glyph, size))) makeGlyph(glyph, size);
    }
}

std::uint64_t Atlas::glyphKey(Glyph glyph, GlyphSize size) {
    const auto sixteenths = [](float pixels) { return static_cast<std::uint64_t>(std::lround(pixels * 16)); };
    return std::uint64_t{glyph.font} << 60 | std::uint64_t{glyph.index} << 44 | sixteenths(size.em) << 24 |
           sixteenths(size.stroke) << 8 | sixteenths(size.shift);
}

Picture& Atlas::makeGlyph(Glyph glyph, GlyphSize size) {
    auto [bitmap, corner] = fonts().rasterise(glyph, size.em, size.stroke, size.shift);
    const Vec2 lowerLeft = corner - Vec2(0, bitmap.height);
    Picture& picture = glyphs_[glyphKey(glyph, size)] = storeMade(std::move(bitmap));
    picture.area = {picture.area.min + lowerLeft, picture.area.max + lowerLeft};
    glyphSizes_[letterOf(glyph)].push_back(size);
    return picture;
}

std::pair<const Picture*, float> Atlas::standInGlyph(Glyph glyph, GlyphSize size, bool nearbyOnly) {
    const auto sizes = glyphSizes_.find(letterOf(glyph));
    if (sizes == glyphSizes_.end()) return {};
    Picture* nearest = nullptr;
    float nearestEm = 0;
    const auto distance = [&](float em) { return std::abs(std::log2(em / size.em)); };
    for (const GlyphSize& made : sizes->second) {
        // Only the letter drawn as thick for its size looks the same scaled.
        if (std::abs(made.stroke / made.em - size.stroke / size.em) > kSameStroke) continue;
        if (nearbyOnly && (made.em * kGlyphEnlargement < size.em || made.em > kGlyphShrinking * size.em))
            continue;
        const auto picture = glyphs_.find(glyphKey(glyph, made));
        if (picture == glyphs_.end() || (nearest && distance(made.em) >= distance(nearestEm))) continue;
        nearest = &picture->second;
        nearestEm = made.em;
    }
    if (!nearest) return {};
    Picture& standIn = standIns_.emplace_back(drawn(*nearest));
    const float scale = size.em / nearestEm;
    standIn.area = {standIn.area.min * scale, standIn.area.max * scale};
    return {&standIn, scale};
}

const Picture& Atlas::boxMask(const BoxMask& mask) {
    Picture& picture = boxMasks_[mask.key()];
    if (!picture.page) {
        if (behind_) return blank();
        picture = storeMade(mask.rasterise());
    }
    return drawn(picture);
}

bool Atlas::hasBoxMask(const BoxMask& mask) const {
    const auto made = boxMasks_.find(mask.key());
    return made != boxMasks_.end() && made->second.page;
}

void Atlas::startNoting() {
    noting_ = threads_ > 1;
}

bool Atlas::makeNoted() {
    noting_ = false;
    behind_ = false;
    if (noted_.empty()) return false;
    using Entry = std::pair<const SpriteKey, std::optional<Prepared>>;
    const auto make = [this](Entry& entry) {
        try {
            entry.second = prepareSprite(entry.first);
        } catch (const std::exception&) {
            // Left to be made when asked for, where its fault is reported as any other.
        }
    };
    std::vector<Entry*> anyThread;
    for (Entry& entry : noted_) {
        if (isSafeOnAnyThread(*entry.first.first)) {
            anyThread.push_back(&entry);
        } else {
            make(entry);
        }
    }
    // The largest first, so that no thread is left with a large one at the end.
    std::ranges::sort(anyThread, std::greater{},
                      [this](const Entry* entry) { return madePixels(entry->first); });
    forEachAtOnce(anyThread.size(), threads_, [&](std::size_t index) { make(*anyThread[index]); });
    rasterisedCount_ += static_cast<int>(
        std::ranges::count_if(noted_, [](const auto& entry) { return entry.second.has_value(); }));
    return true;
}

void Atlas::keepNoted() {
    for (auto& [key, prepared] : noted_) {
        if (prepared && !sprites_.contains(key) && hasRoomToWarm())
            sprites_.emplace(key, storeSprite(std::move(*prepared)));
    }
    noted_.clear();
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
    glyphSizes_.clear();
    waitingGlyphs_.clear();
    waitingGlyphFrames_.clear();
    boxMasks_.clear();
    // One page is kept, emptied: the device need not make its texture again.
    while (sharedPages_.size() > 1) sharedPages_.pop_back();
    if (!sharedPages_.empty()) sharedPages_.front().empty();
}

template <class Idle>
void Atlas::dropPages(std::list<AtlasPage>& pages, Idle idle) {
    pages.remove_if([&](const AtlasPage& page) {
        if (!idle(page)) return false;
        const auto isOnPage = [&](const auto& entry) { return entry.second.page == &page; };
        std::erase_if(sprites_, isOnPage);
        std::erase_if(glyphs_, isOnPage);
        std::erase_if(boxMasks_, isOnPage);
        return true;
    });
}

Rect Atlas::Prepared::area() const {
    // Reaching to the middle of the clear border lets the edge fade out, and never samples a neighbour.
    const Rect whole{{}, extent};
    return backdrop ? whole : whole.grown(0.5f);
}

float Atlas::madePixels(const SpriteKey& key) const {
    const Rect& bounds = key.first->bounds;
    return bounds.width() * bounds.height() * std::pow(pixelsPerUnitFor(key), 2.f);
}

float Atlas::pixelsPerUnitFor(const SpriteKey& key) const {
    const auto& [source, exponent] = key;
    const float side = std::max(source->bounds.width(), source->bounds.height());
    float enlargement = std::exp2(exponent / 2.f);
    if (side * enlargement <= kLongestOversampledUnits) enlargement *= kOversampling;
    return std::min(density_ * source->density * enlargement, kLongestSide / side);
}

bool Atlas::needsOwnPage(const Bitmap& bitmap) const {
    return needsOwnPage(bitmap, pageSideFor(density_));
}

bool Atlas::needsOwnPage(const Bitmap& bitmap, int pageSide) {
    return static_cast<float>(std::max(bitmap.width, bitmap.height)) >
           static_cast<float>(pageSide) * kLongestSharedSide;
}

Atlas::Prepared Atlas::prepare(Bitmap bitmap, Vec2 extent) {
    if (isBackdrop(bitmap)) return {std::move(bitmap), extent, true};
    return {bitmap.padded(), extent};
}

Atlas::Prepared Atlas::prepareSprite(const SpriteKey& key) const {
    return prepareSprite(*key.first, pixelsPerUnitFor(key), pageSideFor(density_));
}

Atlas::Prepared Atlas::prepareSprite(const SpriteSource& source, float pixelsPerUnit, int pageSide) {
    SpriteSource::Raster raster = source.rasterise(pixelsPerUnit);
    if (isBackdrop(raster.bitmap)) return {std::move(raster.bitmap), raster.extent, true};
    Prepared prepared{raster.bitmap.padded(), raster.extent};
    if (needsOwnPage(prepared.bitmap, pageSide)) {
        const Vec2 perPixel{1 / prepared.extent.x, 1 / prepared.extent.y};
        const Rect area = prepared.area();
        prepared.cover =
            Cover::of(raster.bitmap, prepared.extent, {area.min * perPixel, area.max * perPixel});
    }
    return prepared;
}

Atlas::Prepared Atlas::takePreparedSprite(const SpriteKey& key) {
    if (const auto made = noted_.find(key); made != noted_.end() && made->second) {
        Prepared prepared = std::move(*made->second);
        noted_.erase(made);
        return prepared;
    }
    ++rasterisedCount_;
    return prepareSprite(key);
}

Picture Atlas::storeSprite(Prepared prepared) {
    const Vec2 perPixel{1 / prepared.extent.x, 1 / prepared.extent.y};
    Picture picture = store(std::move(prepared));
    picture.area = {picture.area.min * perPixel, picture.area.max * perPixel};
    return picture;
}

Picture Atlas::storeMade(Bitmap bitmap) {
    ++rasterisedCount_;
    const Vec2 extent(bitmap.width, bitmap.height);
    return store(prepare(std::move(bitmap), extent));
}

Picture Atlas::store(Prepared prepared) {
    const Rect area = prepared.area();
    if (prepared.backdrop) {
        AtlasPage& page = ownPages_.emplace_back(std::move(prepared.bitmap), true);
        return {&page, uvOf(page, area), area};
    }
    const auto [page, corner] = place(std::move(prepared.bitmap));
    const Vec2 inner = corner + Vec2{1, 1};
    return {page, uvOf(*page, Rect{inner, inner + prepared.extent}.grown(0.5f)), area,
            std::move(prepared.cover)};
}

std::pair<AtlasPage*, Vec2> Atlas::place(Bitmap bitmap) {
    if (needsOwnPage(bitmap)) return {&ownPages_.emplace_back(std::move(bitmap), false), {}};
    if (const auto corner = anySharedPage().add(bitmap)) return {&sharedPages_.back(), *corner};
    AtlasPage& page = sharedPages_.emplace_back(pageSideFor(density_));
    return {&page, *page.add(bitmap)};
}
