#pragma once

#include <deque>
#include <future>
#include <list>
#include <map>
#include <numbers>
#include <set>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/draw/AtlasPage.h"
#include "engine/draw/BoxMask.h"
#include "engine/draw/BudgetClock.h"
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
/// page, so that most of a frame is one batch; a large one has a page of its own. What earlier scenes left is
/// kept for the next, unless it leaves too little room, and pictures stay valid until the next `beginFrame`.
///
/// The new large sprites of a scene's first frame can be rasterised on several threads at once: while noting,
/// they are only noted, then made together, and placed when next asked for, in the order that they are asked
/// for. So each lands where it would have landed had it been made on the spot.
///
/// After a scene's first frame no frame waits for a sprite that it can do without: one drawn at a size that
/// is not made yet is drawn from its nearest size that is, while its own is made in the background and takes
/// its place in a later frame. What a scene may show soon can be made in the background too (`warm`).
class Atlas {
public:
    /// A glyph at one size: its em and stroke in pixels, and the fraction of a pixel that it is moved right.
    struct GlyphSize {
        float em;
        float stroke;
        float shift;
    };

    /// A sprite is made at sizes this far apart, each drawn from the next larger one.
    static constexpr float kSizeStep = std::numbers::sqrt2_v<float>;

    /// At most that many sprites are made at once. With one thread, a scene's first frame makes each sprite
    /// when it is first asked for, and after it the sprites are made in the background one at a time.
    explicit Atlas(unsigned threads = std::thread::hardware_concurrency());

    /// `scene` is the world's count of scene loads: when it changes, a new scene starts.
    void beginFrame(float pixelsPerUnit, std::uint64_t scene);

    /// Whether this frame is the first of its scene, which makes what it shows on the spot.
    bool isScenesFirstFrame() const { return framesInScene_ == 1; }
    /// Whether all that the scene may show soon has been asked for. From then on the scene needs no more
    /// shared pages than it has: should it fill another, they are made afresh with only what it still draws.
    bool isSceneWarm() const { return sceneWarm_; }
    void markSceneWarm();

    /// For drawing at `scale` times its natural size.
    const Picture& sprite(const SpriteSource& source, float scale);
    /// After a scene's first frame, a glyph at a size not made yet is drawn from the same letter at a size
    /// near enough to look as sharp, or, beyond the few made in each frame, at any other size, while its own
    /// waits for `makeWaitingGlyphs`.
    /// One drawn `filtered`, scaled or turned, is as good from the same size at another place in a pixel.
    const Picture& glyph(Glyph glyph, GlyphSize size, bool filtered);
    /// Makes it now, unless it is made, however many glyphs this frame has made.
    const Picture& warmGlyph(Glyph glyph, GlyphSize size);
    bool hasGlyph(Glyph glyph, GlyphSize size) const;
    /// Makes glyphs that others stand in for in this frame, until the deadline.
    void makeWaitingGlyphs(BudgetClock::TimePoint deadline);
    /// Its `area` is in the mask's pixels, clear border included.
    const Picture& boxMask(const BoxMask& mask);
    bool hasBoxMask(const BoxMask& mask) const;

    /// Until `makeNoted`, a large sprite that is not made yet is noted instead, and from the first of them
    /// on, every picture that would be made comes blank.
    void startNoting();
    /// Whether a picture came blank since `startNoting`: whatever was drawn with it must be drawn again.
    bool isBehind() const { return behind_; }
    /// Stops noting, and rasterises the noted sprites at once. False when there were none.
    bool makeNoted();

    /// Has the sprite made in the background at that scale, unless it is made or being made already. Until it
    /// is, it comes blank.
    const Picture& warm(const SpriteSource& source, float scale);
    /// Whether the pages have room for what may show soon, besides what does.
    bool hasRoomToWarm() const;
    /// Whether something is still being made in the background.
    bool isWarming() const { return !background_.empty() || !waiting_.empty(); }
    /// Waits until everything asked for in the background is made, and takes it in.
    void finishWarming();

    /// A shared page, for what needs only its white pixel.
    AtlasPage& anySharedPage();

    /// How many pictures it has made so far.
    int rasterisedCount() const { return rasterisedCount_; }
    /// How many pictures a frame after its scene's first had to wait for, with nothing to show meanwhile.
    int coldCount() const { return coldCount_; }
    std::size_t pixelCount() const;

private:
    using SpriteKey = std::pair<const SpriteSource*, int>;
    /// By source in the order that they were read, and by size: what is placed on a page in this order lands
    /// in the same place in every run of a seed.
    struct SpriteOrder {
        bool operator()(const SpriteKey& one, const SpriteKey& other) const;
    };
    template <class T>
    using SpriteMap = std::map<SpriteKey, T, SpriteOrder>;
    using MaskKey = std::pair<std::uint64_t, std::uint64_t>;

    /// A picture as it goes onto a page, with all that needs no page, which any thread may work out.
    struct Prepared {
        /// Inside its clear border, unless it is backdrop.
        Bitmap bitmap;
        /// The part of the bitmap that the picture spans, in pixels from the top left, border left out.
        Vec2 extent;
        /// Opaque and broad: on an unblended page of its own.
        bool backdrop = false;
        /// Only for a sprite on a page of its own.
        Cover cover;

        /// What the picture covers, border included, in pixels.
        Rect area() const;
    };

    /// A sprite being made on another thread, for a density.
    struct Background {
        float pixelsPerUnit;
        std::future<std::optional<Prepared>> made;
    };

    const Picture& drawn(Picture& picture) const;
    static std::uint64_t glyphKey(Glyph glyph, GlyphSize size);
    static std::uint32_t letterOf(Glyph glyph) { return std::uint32_t{glyph.font} << 16 | glyph.index; }
    Picture& makeGlyph(Glyph glyph, GlyphSize size);
    /// The nearest size of the letter made, as thick for its size, scaled to this one, valid for the frame,
    /// and the scale; none when there is none. `nearbyOnly` takes only one that looks as sharp scaled.
    std::pair<const Picture*, float> standInGlyph(Glyph glyph, GlyphSize size, bool nearbyOnly);
    /// Of the sprite's sizes already made, the one nearest to `sizeClass`, the larger of two.
    Picture* nearestMade(const SpriteSource& source, int sizeClass);
    void makeInBackground(const SpriteKey& key);
    void startWaiting();
    /// Stores what was made with a frame's pictures but not drawn in it: what was warmed up.
    void keepNoted();
    /// Stores what the background has made for the density of now, and drops what it made for another.
    void takeInBackground(bool waitForAll);
    /// Waits for the one made there and stores it if it is still wanted: always, when it is to be `shown`.
    SpriteMap<Background>::iterator takeIn(SpriteMap<Background>::iterator entry, bool shown);
    Picture storeSprite(Prepared prepared);
    void dropSharedPages();
    /// Drops the pages of the list for which `idle` holds, with every picture on them.
    template <class Idle>
    void dropPages(std::list<AtlasPage>& pages, Idle idle);
    float pixelsPerUnitFor(const SpriteKey& key) const;
    /// How many it will have when made.
    float madePixels(const SpriteKey& key) const;
    bool needsOwnPage(const Bitmap& bitmap) const;
    static bool needsOwnPage(const Bitmap& bitmap, int pageSide);
    static Prepared prepare(Bitmap bitmap, Vec2 extent);
    Prepared prepareSprite(const SpriteKey& key) const;
    /// Reads nothing of the atlas, so any thread may call it.
    static Prepared prepareSprite(const SpriteSource& source, float pixelsPerUnit, int pageSide);
    /// The noted one when it was made, and otherwise one made now.
    Prepared takePreparedSprite(const SpriteKey& key);
    Picture store(Prepared prepared);
    /// A bitmap just rasterised on this thread, the whole of it the picture.
    Picture storeMade(Bitmap bitmap);
    std::pair<AtlasPage*, Vec2> place(Bitmap bitmap);

    unsigned threads_;
    bool noting_ = false;
    bool behind_ = false;
    /// Unset where it could not be made in advance.
    SpriteMap<std::optional<Prepared>> noted_;
    float density_ = 0;
    std::uint64_t frame_ = 0;
    int rasterisedCount_ = 0;
    int coldCount_ = 0;
    std::uint64_t scene_ = 0;
    int framesInScene_ = 0;
    bool sceneWarm_ = false;
    std::size_t sharedPagesNeeded_ = 1;
    SpriteMap<Background> background_;
    /// Asked for in the background while every thread for it was busy, oldest first.
    std::deque<SpriteKey> waiting_;
    /// Being made in the background while another size stands in for them.
    std::set<SpriteKey, SpriteOrder> standingIn_;
    std::list<AtlasPage> sharedPages_;
    std::list<AtlasPage> ownPages_;
    SpriteMap<Picture> sprites_;
    std::unordered_map<std::uint64_t, Picture> glyphs_;
    /// The sizes at which each letter of a font has been made.
    std::unordered_map<std::uint32_t, std::vector<GlyphSize>> glyphSizes_;
    std::deque<std::pair<Glyph, GlyphSize>> waitingGlyphs_;
    /// The frames in which a waiting glyph was first and last asked for.
    struct Asked {
        std::uint64_t first;
        std::uint64_t last;
    };
    std::unordered_map<std::uint64_t, Asked> waitingGlyphFrames_;
    /// Glyphs drawn from another size in this frame.
    std::deque<Picture> standIns_;
    int glyphsMadeInFrame_ = 0;
    BudgetClock::Duration glyphTimeInFrame_{};
    std::map<MaskKey, Picture> boxMasks_;
};
