#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/BoxMask.h"
#include "engine/draw/BudgetClock.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Sprite.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"

class Atlas;
class AtlasPage;
class Kept;
class KeptPictures;
class Node;
struct BoxStyle;
struct Glyph;
struct Picture;
struct SpriteSource;
struct Visible;

/// One point along a ribbon.
struct RibbonPoint {
    Vec2 position;
    float width = 1;
    Color color;
};

/// How a glyph is coloured and thickened.
struct GlyphPaint {
    /// At the height of the capitals, and on the baseline.
    Color head;
    Color foot;
    /// How far it is grown all round, and how far lowered, in ems.
    float stroke = 0;
    float drop = 0;
};

/// The part of a turn around a point that starts straight up and runs clockwise.
struct Sweep {
    Vec2 center;
    float fraction = 1;
};

/// Collects what the graphics of one frame draw into batches of triangles.
class Painter {
public:
    /// Paints for the screen as it is now. Without `kept` pictures, kept widgets are painted as any other.
    Painter(Atlas& atlas, DrawList& list, KeptPictures* kept = nullptr);

    /// From the space in which shapes are given into the world. Set for each graphic before it draws: to its
    /// node's space, seen through its canvas's camera.
    Affine transform;
    /// The camera's part of `transform` alone, for a graphic that keeps its points in the world.
    Affine view;
    /// Multiplies every alpha.
    float opacity = 1;
    /// In world units.
    std::optional<Rect> clip;
    /// Cut what is drawn, in the space in which shapes are given. Whoever sets one resets it.
    std::optional<Rect> crop;
    std::optional<Sweep> sweep;

    /// Paints every visible graphic of the scene, back to front, after rehearsing what shows next: in the
    /// scene's first frame what its `WarmUp` names for its first frames, and whatever `SpringsIn` that came
    /// alive. In a later frame that waited for no picture, it then warms up some of what the `WarmUp` names,
    /// in the time that the frame has to spare.
    void scene();

    using Deadline = BudgetClock::TimePoint;

    /// Paints the node's graphics, active or not, faint or not, where nobody sees them: the sprites that they
    /// would draw are then made in the background, and their glyphs and box masks at once. Past the deadline
    /// it makes no more glyphs or masks, and returns false: rehearsed again, it takes up where it stopped.
    bool rehearse(const Node& node, std::optional<Deadline> until = {});
    /// Rehearses a node that springs in and all that is active below it, as they will look once it has
    /// grown or shrunk to its own scale, and as they begin.
    void rehearseAtRest(const Node& springing);
    /// Has the sprite made at its own size in the background.
    void warm(const Sprite& sprite);
    /// Whether it paints where nobody sees it, for what a graphic may draw later rather than what it draws
    /// now.
    bool isRehearsing() const { return rehearsal_.has_value(); }

    /// Whether anything drawn in the area could be seen.
    bool shows(const Rect& area) const;

    /// Stretches the whole sprite over `area`. The empty sprite is a plain rectangle.
    void sprite(const Sprite& sprite, const Rect& area, Color tint);
    /// The same, but a sprite with slice borders keeps those at their size.
    void slicedSprite(const Sprite& sprite, const Rect& area, Color tint);
    void box(const Rect& area, const BoxStyle& style, Color tint);
    /// `pen` is on the baseline, and `size` is the em.
    void glyph(Glyph glyph, Vec2 pen, float size, const GlyphPaint& paint);

    /// A band with smooth edges through the points. With a sprite, that repeats along the band every
    /// `repeatLength` units, shifted by `phase` repeats.
    void ribbon(std::span<const RibbonPoint> points, const Sprite& sprite = {}, float repeatLength = 0,
                float phase = 0);

private:
    /// With `moved` applied after the node's own place.
    bool rehearse(const Node& node, const Affine& moved, std::optional<Deadline> until);
    /// How much `transform` enlarges along each axis.
    Vec2 scale() const { return {transform.xAxis.length(), transform.yAxis.length()}; }
    /// The size of a pixel in the space in which shapes are given.
    Vec2 pixel() const;
    bool isUpright() const { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }
    /// Upright, neither scaled nor mirrored. Read texel for texel, a picture keeps to whole pixels, which
    /// shows only in one that grows or shrinks smoothly: that is filtered.
    bool isAtRest() const {
        return isUpright() && distance({transform.xAxis.x, transform.yAxis.y}, {1, 1}) < 0.001f;
    }

    /// While rehearsing, whether a new glyph or mask may still be made before the deadline.
    bool mayMakeInRehearsal();
    /// The sprite's picture at that scale; while rehearsing, blank until made in the background.
    const Picture& pictureOf(const SpriteSource& source, float scale);
    void paint(std::span<const Visible> graphics);
    /// Placed and seen through its camera as given.
    void paint(const Visible& visible, const Affine& placed, const Affine& seen);
    /// Draws the widget's picture in place of the piece of it that shows, and has the picture painted anew
    /// where that changed. False where it cannot be kept: the piece is then painted as it is.
    bool paintKept(Kept& kept, std::span<const Visible> piece);
    /// A kept widget's picture, painted over those `pixels` of the window and lying at `place` on its page,
    /// `moved` within the world from there. It hides what lies under the pixels that it paints `opaque`.
    void drawPicture(const Rect& pixels, const Rect& place, const Affine& moved, const Rect& opaque);
    /// Upright and at its own size, with the origin on the nearest corner of a pixel.
    Affine uprightAt(Vec2 origin) const;

    void rectangle(const Rect& area, Color color);
    /// Exact where the sprite's picture shows upright at its own size over `shown`, or is soft art.
    Sampling samplingOf(const SpriteSource& source, const Picture& picture, const Rect& shown) const;
    void quad(const Picture& picture, const Rect& area, Color top, Color bottom, Sampling sampling);
    /// With a `rim`, only that much of its edge, unless the mask's `tones` fill it too. `top` and `bottom`
    /// tint the mask; `hollow` leaves out the middle.
    void maskedBox(const Rect& area, float radius, float rim, BoxMask::Tones tones, Color top, Color bottom,
                   bool hollow);
    /// Only the pieces of the picture's cover, its opaque ones unblended.
    void coveredQuad(const Picture& picture, const Rect& area, Color tint, Sampling sampling);
    void addQuad(const Rect& area, const Rect& uv, Color top, Color bottom);
    /// Hands the mesh over to the draw list, and empties it. Without a page it is plain colour. What is
    /// `opaque` where it is drawn needs no blending, whatever the page; what it `hides` it paints opaque.
    void submit(AtlasPage* page, Sampling sampling, bool opaque = false, std::optional<Rect> hides = {});

    Atlas& atlas_;
    /// The frame's, or a kept widget's while it is painted.
    DrawList* list_;
    KeptPictures* kept_;
    /// Kept widgets painted so far in this pass.
    std::vector<const Kept*> keptSoFar_;
    float pixelsPerUnit_;
    Affine worldToPixels_;
    Rect visibleWorld_;
    Mesh mesh_;
    /// While it paints a node where nobody sees it.
    struct Rehearsal {
        /// In the time that a frame has to spare: passed, the glyphs and masks left are left for later.
        std::optional<Deadline> ends;
        bool madeOne = false;
        bool cut = false;
    };
    std::optional<Rehearsal> rehearsal_;
};
