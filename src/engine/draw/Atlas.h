#pragma once

#include <list>
#include <map>
#include <unordered_map>

#include "engine/draw/AtlasPage.h"
#include "engine/draw/BoxMask.h"
#include "engine/draw/Cover.h"
#include "engine/draw/Fonts.h"

struct SpriteSource;

/// A rasterised sprite or glyph on a page.
struct Picture {
    AtlasPage* page = nullptr;
    /// Where it lies on the page: `min` is the place of its lower-left corner.
    Rect uv;
    /// What that covers, clear border included: for a sprite in fractions of its bounds, and for a glyph in
    /// pixels from the pen.
    Rect area;
    /// Only for a large sprite with clear parts: where it shows.
    Cover cover;
};

/// Rasterises sprites and glyphs when they are first drawn at a size, and keeps them. Small pictures share a
/// page, so that most of a frame is one batch; a large one has a page of its own. What is no longer drawn is
/// dropped between frames, so pictures stay valid until the next `beginFrame`.
class Atlas {
public:
    /// A glyph at one size: its em and stroke in pixels, and the fraction of a pixel that it is moved right.
    struct GlyphSize {
        float em;
        float stroke;
        float shift;
    };

    void beginFrame(float pixelsPerUnit);

    /// For drawing at `scale` times its natural size.
    const Picture& sprite(const SpriteSource& source, float scale);
    const Picture& glyph(Glyph glyph, GlyphSize size);
    /// Its `area` is in the mask's pixels, clear border included.
    const Picture& boxMask(const BoxMask& mask);
    /// A shared page, for what needs only its white pixel.
    AtlasPage& anySharedPage();

    /// How many pictures it has made so far.
    int rasterisedCount() const { return rasterisedCount_; }
    std::size_t pixelCount() const;

private:
    void dropSharedPages();
    void dropIdleOwnPages();
    /// `extent` is the part of the bitmap that the picture spans, in pixels from the top left.
    Picture store(const Bitmap& bitmap, Vec2 extent);
    std::pair<AtlasPage*, Vec2> place(Bitmap bitmap);

    float density_ = 0;
    std::uint64_t frame_ = 0;
    int rasterisedCount_ = 0;
    /// Unset until a frame has shown how many it takes.
    std::optional<std::size_t> sharedPagesNeeded_;
    std::list<AtlasPage> sharedPages_;
    std::list<AtlasPage> ownPages_;
    std::map<std::pair<const SpriteSource*, int>, Picture> sprites_;
    std::unordered_map<std::uint64_t, Picture> glyphs_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Picture> boxMasks_;
};
