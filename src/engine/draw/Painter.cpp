#include "engine/draw/Painter.h"

#include <algorithm>
#include <chrono>

#include "engine/base/GameTime.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/KeptPictures.h"
#include "engine/draw/RoundedBox.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Shapes.h"
#include "engine/draw/SpringsIn.h"
#include "engine/draw/SpriteSource.h"
#include "engine/draw/WarmUp.h"
#include "engine/scene/World.h"
#include "engine/ui/Visible.h"

namespace {

constexpr float kFaintest = 0.5f / 255;
/// How long a frame after a scene's first may spend making glyphs that others stood in for, and warming up
/// what the scene may show soon.
constexpr auto kWarmUpPerFrame = std::chrono::microseconds(700);
/// Nor does the warm-up take a frame past this, from its start: one whose logic and painting took long, or
/// that made much on the spot, has less to spare.
constexpr auto kMostFrameWithWarmUp = std::chrono::microseconds(2500);
/// In pixels.
constexpr float kLargestEm = 400;
/// Rounder boxes are drawn as triangles, rather than keep large masks.
constexpr float kLargestMaskedRadius = 128;
/// A picture stretched or squeezed by less than this looks the same read texel for texel: a box mask is
/// stretched by up to a sixteenth of a doubling, and the pictures follow the window in eighths of one.
constexpr float kMostExactStretch = 0.05f;

/// Art that asks for no more than this share of the screen's density, a sky, is soft all over: enlarged
/// texel for texel it shows no step that a player would see.
constexpr float kDensestSoftArt = 0.4f;

bool isNearOne(float ratio) {
    return std::abs(ratio - 1) <= kMostExactStretch;
}

/// The larger of the two bands across a rounded box, from side to side or from top to bottom, that its
/// corners and its soft `edge` leave opaque.
Rect opaqueBand(const Rect& area, float corner, float edge) {
    const Rect wide{{area.min.x + edge, area.min.y + corner}, {area.max.x - edge, area.max.y - corner}};
    const Rect tall{{area.min.x + corner, area.min.y + edge}, {area.max.x - corner, area.max.y - edge}};
    return wide.width() * wide.height() >= tall.width() * tall.height() ? wide : tall;
}

/// The one scale at which to rasterise what is drawn at two. A picture that is stretched far along one axis
/// (a beam) would shimmer along the other if it followed the larger.
float rasterScale(Vec2 scale) {
    constexpr float kUneven = 1.4f;
    const auto [smaller, larger] = std::minmax(scale.x, scale.y);
    return std::min(larger, std::max(smaller * kUneven, 1.f));
}

/// Text that is scaled uses glyphs of a few sizes only: halvings below its own, finer steps above.
float glyphScale(float scale) {
    constexpr float kEnlargement = 1.06f, kSmallest = -2;
    const float doublings = std::log2(scale / kEnlargement);
    return std::exp2(doublings > 0 ? std::ceil(doublings * 2) / 2
                                   : std::max(std::ceil(doublings), kSmallest));
}

/// Between how many places within a pixel a glyph of that size is told apart. Small letters need more.
float shiftsPerPixel(float em) {
    return em < 24 ? 3 : em < 48 ? 2 : 1;
}

/// From the node's space into that of `top`, which it lies below.
Affine relativeTo(const Node& node, const Node& top) {
    Affine transform;
    for (const Node* at = &node; at && at != &top; at = at->parent())
        transform = at->localTransform() * transform;
    return transform;
}

Rect partOf(const Rect& whole, const Rect& fractions) {
    return {whole.pointAt(fractions.min), whole.pointAt(fractions.max)};
}

void cutToSweep(Mesh& mesh, const Sweep& sweep, float feather) {
    const Mesh::HalfPlane firstHalf{sweep.center, {1, 0}};
    const Mesh::HalfPlane secondHalf{sweep.center, {-1, 0}};
    const Mesh::HalfPlane behindHand{sweep.center, Vec2::fromAngle(180 - 360 * sweep.fraction)};
    Mesh whole;
    if (sweep.fraction > 0.5f) {
        whole = mesh;
        whole.keepInside(firstHalf);
    }
    mesh.keepInside(sweep.fraction > 0.5f ? secondHalf : firstHalf);
    mesh.keepInside(behindHand, feather);
    mesh.append(whole);
}

}  // namespace

Painter::Painter(Atlas& atlas, DrawList& list, KeptPictures* kept)
    : atlas_(atlas),
      list_(&list),
      kept_(kept),
      pixelsPerUnit_(screen().pixelsPerUnit()),
      worldToPixels_(Affine::placing(screen().toPixel({}), 0, {pixelsPerUnit_, -pixelsPerUnit_})),
      visibleWorld_(screen().view()) {
    list_->clear(screen().pixelSize);
    atlas_.beginFrame(pixelsPerUnit_, world().sceneLoads());
    if (kept_) kept_->beginFrame(screen().pixelSize, gameTime().realNow());
}

void Painter::scene() {
    WarmUp* warmUp = atlas_.isSceneWarm() ? nullptr : world().find<WarmUp>();
    // A scene with nothing to warm up is warm at once, so that what it fills from now on counts.
    if (!warmUp && !atlas_.isScenesFirstFrame()) atlas_.markSceneWarm();
    const std::vector<Visible> visible = collectVisible();
    atlas_.startNoting();
    // What shows in the frames to come first, while the atlas still makes glyphs: its sprites are made with
    // this frame's.
    if (warmUp && atlas_.isScenesFirstFrame()) {
        warmUp->rehearseFirst(*this);
        warmUp = nullptr;
    }
    for (const Ref<Node>& arrived : SpringsIn::takeArrivals()) {
        if (const Node* springing = arrived.get()) rehearseAtRest(*springing);
    }
    paint(visible);
    // The sprites that first show in this frame are rasterised together, and then the frame is painted again.
    const bool waited = atlas_.makeNoted();
    if (waited) {
        list_->clear(screen().pixelSize);
        if (kept_) kept_->restart();
        paint(visible);
    }
    list_->finish();
    if (kept_) kept_->endFrame();
    if (waited) return;  // A frame that had to wait for pictures has no time to spare.
    const auto spareTimeEnds =
        std::min(budgetClock().now() + kWarmUpPerFrame, budgetClock().frameBegun() + kMostFrameWithWarmUp);
    atlas_.makeWaitingGlyphs(spareTimeEnds);
    if (warmUp && (!atlas_.hasRoomToWarm() || warmUp->advance(*this, spareTimeEnds)) && !atlas_.isWarming())
        atlas_.markSceneWarm();
}

void Painter::rehearseAtRest(const Node& springing) {
    const Affine local = springing.localTransform();
    const Affine parent = springing.worldTransform() * local.inverse();
    const Affine grown = parent * Affine::placing(springing.position(), springing.rotation()) *
                         local.inverse() * parent.inverse();
    for (const Node* node : springing.subtree()) {
        rehearse(*node, grown, {});
        rehearse(*node, {}, {});  // As it begins, for one that shrinks to its own scale.
    }
}

bool Painter::rehearse(const Node& node, std::optional<Deadline> until) {
    return rehearse(node, {}, until);
}

bool Painter::rehearse(const Node& node, const Affine& moved, std::optional<Deadline> until) {
    DrawList unseen;
    unseen.clear(screen().pixelSize);
    DrawList* const seen = std::exchange(list_, &unseen);
    rehearsal_ = Rehearsal{.ends = until};
    for (const auto& component : node.ownedComponents()) {
        const Graphic* graphic = asGraphic(*component);
        if (!graphic) continue;
        transform = moved * node.worldTransform();
        view = {};
        opacity = 1;
        clip.reset();
        guarded([&] { graphic->draw(*this); });
    }
    const bool whole = !rehearsal_->cut;
    rehearsal_.reset();
    list_ = seen;
    return whole;
}

bool Painter::mayMakeInRehearsal() {
    // At least one a rehearsal, so that one begun late still gets on.
    Rehearsal& rehearsal = *rehearsal_;
    rehearsal.cut |= rehearsal.ends && rehearsal.madeOne && budgetClock().now() >= *rehearsal.ends;
    if (rehearsal.cut) return false;
    rehearsal.madeOne = true;
    return true;
}

const Picture& Painter::pictureOf(const SpriteSource& source, float scale) {
    return rehearsal_ ? atlas_.warm(source, scale) : atlas_.sprite(source, scale);
}

void Painter::warm(const Sprite& sprite) {
    if (sprite) atlas_.warm(*sprite.source(), 1);
}

void Painter::paint(std::span<const Visible> graphics) {
    keptSoFar_.clear();
    for (std::size_t first = 0; first < graphics.size();) {
        Kept* const kept = graphics[first].kept;
        std::size_t end = first + 1;
        while (end < graphics.size() && graphics[end].kept == kept) ++end;
        const std::span<const Visible> piece = graphics.subspan(first, end - first);
        if (!kept || !paintKept(*kept, piece)) {
            for (const Visible& visible : piece) paint(visible, visible.transform(), visible.view);
        }
        first = end;
    }
}

void Painter::paint(const Visible& visible, const Affine& placed, const Affine& seen) {
    if (visible.opacity * visible.graphic->color.a < kFaintest) return;
    transform = placed;
    view = seen;
    opacity = visible.opacity;
    clip = visible.clip;
    guarded([&] { visible.graphic->draw(*this); });
}

bool Painter::paintKept(Kept& kept, std::span<const Visible> piece) {
    // Its graphics must come one after another, or its picture would be drawn over what lies between.
    if (!kept_ || std::ranges::find(keptSoFar_, &kept) != keptSoFar_.end()) return false;
    keptSoFar_.push_back(&kept);
    const Affine placed = piece.front().view * kept.node().worldTransform();
    if (cross(placed.xAxis, placed.yAxis) == 0) return false;
    const bool turning = kept_->paintsUpright(kept, placed);
    // A clip would cut it where it is painted, not where it is shown.
    if (turning &&
        std::ranges::any_of(piece, [](const Visible& visible) { return visible.clip.has_value(); }))
        return false;
    const Affine rest = turning ? uprightAt(placed.origin) : placed;
    const Affine toRest = rest * placed.inverse();
    DrawList& own = kept_->scratch();
    DrawList* const frame = list_;
    list_ = &own;
    for (const Visible& visible : piece) {
        // Within the widget, so that it is painted the same however the widget is placed.
        paint(visible, rest * relativeTo(visible.graphic->node(), kept.node()), toRest * visible.view);
    }
    list_ = frame;
    own.finish();
    if (own.batches().empty()) return true;

    // Whole pixels, with a clear one all round, so that the picture is the same wherever it is placed.
    const Rect drawn = own.bounds();
    const Rect opaque = own.largestOpaque();
    const Rect picture{{std::floor(drawn.min.x) - 1, std::floor(drawn.min.y) - 1},
                       {std::ceil(drawn.max.x) + 1, std::ceil(drawn.max.y) + 1}};
    own.move(-picture.min);
    const std::optional<Rect> place = kept_->keep(kept, placed, picture.size(), own);
    if (!place) return false;

    // Shown where it was painted, or turned and scaled from there.
    drawPicture(picture, *place, turning ? placed * rest.inverse() : Affine{}, opaque);
    return true;
}

void Painter::drawPicture(const Rect& pixels, const Rect& place, const Affine& moved, const Rect& opaque) {
    const Affine fromPixels = worldToPixels_.inverse();
    const Vec2 texel{1 / kept_->page().size().x, 1 / kept_->page().size().y};
    transform = moved;
    opacity = 1;
    clip.reset();
    addQuad(fromPixels.bounds(pixels),
            {Vec2{place.min.x, place.max.y} * texel, Vec2{place.max.x, place.min.y} * texel}, Color{},
            Color{});
    // Where the widget paints opaque, so does its picture: what lies under that is left out.
    submit(&kept_->page(), isAtRest() ? Sampling::Exact : Sampling::Filtered, false,
           opaque.isEmpty() ? std::nullopt : std::optional(fromPixels.bounds(opaque)));
}

Affine Painter::uprightAt(Vec2 origin) const {
    const Vec2 pixel = worldToPixels_.point(origin);
    return Affine::placing(worldToPixels_.inverse().point({std::round(pixel.x), std::round(pixel.y)}));
}

bool Painter::shows(const Rect& area) const {
    if (rehearsal_) return std::abs(cross(transform.xAxis, transform.yAxis)) > 0 && !area.isEmpty();
    const Rect window = clip ? clip->intersection(visibleWorld_) : visibleWorld_;
    return std::abs(cross(transform.xAxis, transform.yAxis)) > 0 && !window.isEmpty() &&
           transform.bounds(area).overlaps(window);
}

void Painter::sprite(const Sprite& sprite, const Rect& area, Color tint) {
    if (area.isEmpty() || (tint.a < kFaintest && !rehearsal_) || !shows(area)) return;
    if (!sprite) return rectangle(area, tint);
    const Vec2 stretch{area.width() / sprite.bounds().width(), area.height() / sprite.bounds().height()};
    const Picture& picture = pictureOf(*sprite.source(), rasterScale(scale() * stretch));
    const Rect shown = partOf(area, picture.area);
    const Sampling sampling = samplingOf(*sprite.source(), picture, shown);
    if (!picture.cover.pieces.empty()) return coveredQuad(picture, area, tint, sampling);
    quad(picture, shown, tint, tint, sampling);
}

void Painter::slicedSprite(const Sprite& sprite, const Rect& area, Color tint) {
    if (!sprite || !sprite.source()->slice) return this->sprite(sprite, area, tint);
    if (area.isEmpty() || !shows(area)) return;
    const Picture& picture = pictureOf(*sprite.source(), rasterScale(scale()));
    shapes::addSliced(mesh_, area, *sprite.source(), picture, tint);
    submit(picture.page, Sampling::Filtered);
}

void Painter::box(const Rect& area, const BoxStyle& style, Color tint) {
    if (area.isEmpty() || !shows(area)) return;
    const Vec2 pixel = this->pixel();
    // What is thinner than a pixel comes out a pixel thick and that much fainter.
    const Vec2 size{std::max(area.width(), pixel.x), std::max(area.height(), pixel.y)};
    const Rect shape = Rect::around(area.center(), size);
    const Color fade = tint.withAlpha(tint.a * area.width() * area.height() / (size.x * size.y));
    const float radius = std::clamp(style.radius, 0.f, std::min(size.x, size.y) / 2);
    const float unitsPerPixel = std::min(pixel.x, pixel.y);
    if (radius / unitsPerPixel > kLargestMaskedRadius) {
        const BoxStyle tinted{style.top * tint, style.bottom * tint, style.radius, style.outline * tint,
                              style.outlineWidth};
        shapes::addBox(mesh_, area, tinted, pixel);
        return submit(nullptr, Sampling::Exact);
    }

    const bool rimmed = style.outlineWidth > 0 && style.outline.a > 0;
    const bool filled = style.top.a > 0 || style.bottom.a > 0;
    if (rimmed && filled && style.top == style.bottom) {
        return maskedBox(shape, radius, style.outlineWidth, {style.outline, style.top}, fade, fade,
                         style.middleCovered);
    }
    if (filled) {
        // A rim wider than a pixel hides the fill's edge, which it covers halfway.
        const float under = rimmed && style.outlineWidth > unitsPerPixel ? style.outlineWidth / 2 : 0;
        maskedBox(shape.grown(-under), radius - under, 0, {}, style.top * fade, style.bottom * fade,
                  style.middleCovered);
    }
    if (rimmed) {
        maskedBox(shape, radius, style.outlineWidth, {Color{}, Color::clear()}, style.outline * fade,
                  style.outline * fade, true);
    }
}

void Painter::maskedBox(const Rect& area, float radius, float rim, BoxMask::Tones tones, Color top,
                        Color bottom, bool hollow) {
    const float unitsPerPixel = std::min(pixel().x, pixel().y);
    float stretch = 1;
    BoxMask mask = BoxMask::fitting(radius / unitsPerPixel, rim / unitsPerPixel, stretch, !isAtRest());
    mask.tones = tones;
    if (rehearsal_ && !atlas_.hasBoxMask(mask) && !mayMakeInRehearsal()) return;
    const Picture& picture = atlas_.boxMask(mask);
    shapes::addMaskedBox(mesh_, area, {picture, mask.corner(), stretch * unitsPerPixel, hollow}, top, bottom);
    // The middles are plain, so only the corners' stretch counts.
    const float maskPixel = stretch * unitsPerPixel;
    const bool exact = isAtRest() && isNearOne(maskPixel / pixel().x) && isNearOne(maskPixel / pixel().y);
    std::optional<Rect> opaque;
    if (!hollow && tones.fill.a >= 1 && top.a >= 1 && bottom.a >= 1) {
        const float edge = unitsPerPixel + (tones.rim.a < 1 ? rim : 0);
        opaque = opaqueBand(area, static_cast<float>(mask.corner()) * maskPixel + unitsPerPixel, edge);
    }
    submit(picture.page, exact ? Sampling::Exact : Sampling::Filtered, false, opaque);
}

void Painter::glyph(Glyph glyph, Vec2 pen, float size, const GlyphPaint& paint) {
    if (size <= 0) return;
    const float naturalEm = size * pixelsPerUnit_;
    const bool atRest = isAtRest() && naturalEm <= kLargestEm;
    float em = naturalEm;
    float shift = 0;
    if (atRest) {
        // Pixel for pixel: the baseline sits between two rows, and the glyph is made for its place in the
        // row.
        const Vec2 exact = worldToPixels_.point(transform.origin + pen);
        const float x = std::round(exact.x * shiftsPerPixel(em)) / shiftsPerPixel(em);
        shift = x - std::floor(x);
        const float y = std::round(exact.y) + std::round(paint.drop * em);
        pen += Vec2{std::floor(x) - exact.x, exact.y - y} / pixelsPerUnit_;
    } else {
        em = std::clamp(em * glyphScale(std::max(scale().x, scale().y)), 1.f, kLargestEm);
        pen.y -= paint.drop * size;
    }

    const Atlas::GlyphSize glyphSize{em, paint.stroke * em, shift};
    if (rehearsal_ && !atlas_.hasGlyph(glyph, glyphSize) && !mayMakeInRehearsal()) return;
    const Picture& picture =
        rehearsal_ ? atlas_.warmGlyph(glyph, glyphSize) : atlas_.glyph(glyph, glyphSize, !atRest);
    const auto colorAt = [&](float y) {
        return mix(paint.foot, paint.head, y / (em * Fonts::kCapitalHeight));
    };
    const Rect area{pen + picture.area.min * (size / em), pen + picture.area.max * (size / em)};
    quad(picture, area, colorAt(picture.area.max.y), colorAt(picture.area.min.y),
         atRest ? Sampling::Exact : Sampling::Filtered);
}

void Painter::ribbon(std::span<const RibbonPoint> points, const Sprite& sprite, float repeatLength,
                     float phase) {
    if (points.size() < 2 || !shows(transform.inverse().bounds(visibleWorld_))) return;
    if (!sprite) {
        shapes::addRibbon(mesh_, points, (pixel().x + pixel().y) / 2);
        return submit(nullptr, Sampling::Exact);
    }
    const float width = std::ranges::max(points, {}, &RibbonPoint::width).width;
    if (!(width > 0)) return;
    const Picture& picture = pictureOf(*sprite.source(), scale().y * width / sprite.bounds().height());
    shapes::addPatternedRibbon(mesh_, points, picture, repeatLength, phase);
    submit(picture.page, Sampling::Filtered);
}

Vec2 Painter::pixel() const {
    const Vec2 pixelsPerUnit = scale() * pixelsPerUnit_;
    return {1 / pixelsPerUnit.x, 1 / pixelsPerUnit.y};
}

void Painter::rectangle(const Rect& area, Color color) {
    // A broad, upright one keeps hard edges, so that it meets its neighbours and the screen's edge
    // seamlessly.
    constexpr float kThin = 8;
    const bool broad = area.width() > kThin && area.height() > kThin;
    if (!broad || !isUpright()) return box(area, {color}, {});
    quad({}, area, color, color, Sampling::Exact);
}

Sampling Painter::samplingOf(const SpriteSource& source, const Picture& picture, const Rect& shown) const {
    if (!picture.page) return Sampling::Exact;
    if (!isAtRest()) return Sampling::Filtered;
    if (source.density <= kDensestSoftArt) return Sampling::Exact;
    const Vec2 texels = picture.uv.size() * picture.page->size();
    const Vec2 pixels = shown.size() * scale() * pixelsPerUnit_;
    const bool exact = isNearOne(std::abs(pixels.x / texels.x)) && isNearOne(std::abs(pixels.y / texels.y));
    return exact ? Sampling::Exact : Sampling::Filtered;
}

void Painter::quad(const Picture& picture, const Rect& area, Color top, Color bottom, Sampling sampling) {
    addQuad(area, picture.uv, top, bottom);
    submit(picture.page, sampling);
}

void Painter::coveredQuad(const Picture& picture, const Rect& area, Color tint, Sampling sampling) {
    const Vec2 perFraction{1 / picture.area.width(), 1 / picture.area.height()};
    for (const bool opaque : {true, false}) {
        for (const Cover::Piece& piece : picture.cover.pieces) {
            if (piece.opaque != opaque) continue;
            const Rect onPicture{(piece.area.min - picture.area.min) * perFraction,
                                 (piece.area.max - picture.area.min) * perFraction};
            addQuad(partOf(area, piece.area), partOf(picture.uv, onPicture), tint, tint);
        }
        submit(picture.page, sampling, opaque);
    }
}

void Painter::addQuad(const Rect& area, const Rect& uv, Color top, Color bottom) {
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        mesh_.vertices.push_back({area.pointAt(corner), corner.y > 0 ? top : bottom, uv.pointAt(corner)});
    mesh_.fillLast(4);
}

void Painter::submit(AtlasPage* page, Sampling sampling, bool opaque, std::optional<Rect> hides) {
    if (atlas_.isBehind()) return mesh_.clear();  // It is all painted again.
    if (crop) mesh_.keepInside(*crop);
    if (sweep) cutToSweep(mesh_, *sweep, pixel().x);
    if (!page) {
        sampling = Sampling::Exact;
        AtlasPage* last = list_->batches().empty() ? nullptr : list_->batches().back().page;
        page = last && last->isShared() ? last : &atlas_.anySharedPage();
        for (Mesh::Vertex& vertex : mesh_.vertices) vertex.uv = page->whiteSpot();
    }

    const Affine toPixels = worldToPixels_ * transform;
    bool blended = !opaque && !page->isOpaque();
    for (Mesh::Vertex& vertex : mesh_.vertices) {
        vertex.position = toPixels.point(vertex.position);
        vertex.color.a *= opacity;
        blended |= vertex.color.a < 1;
    }
    if (clip) mesh_.keepInside(worldToPixels_.bounds(*clip));
    if (hides && isUpright() && !sweep && opacity >= 1) {
        Rect hidden = toPixels.bounds(crop ? hides->intersection(*crop) : *hides);
        if (clip) hidden = hidden.intersection(worldToPixels_.bounds(*clip));
        list_->add(mesh_, page, blended, sampling, {&hidden, 1});
    } else {
        list_->add(mesh_, page, blended, sampling);
    }
    mesh_.clear();
}
