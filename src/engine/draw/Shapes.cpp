/*
 * Appends vertices and triangles to a caller's mesh, for plain rounded boxes and for boxes cut
 * from a picture. A plain box is a series of vertex loops, each joined to the one outside it; its
 * smooth edge comes from an outermost loop that is clear. The two picture shapes work out four
 * grid lines per axis, in the area and on the page, and leave the vertices and cells to one shared
 * function. Existing mesh contents stay, so new indices count from the vertices already there.
 */
#include "engine/draw/Shapes.h"

#include <array>
#include <utility>

#include "engine/draw/Atlas.h"
#include "engine/draw/RoundedBox.h"
#include "engine/draw/SpriteSource.h"

namespace {

// 1.2 * sqrt(400) is 24, so beyond a radius of 400 pixels the steps stop growing and the arc gets
// coarser.
constexpr int kMostCornerSteps = 24;

/// The directions along a quarter circle, in enough steps to stay within a fifth of a pixel of it.
std::span<const Vec2> quarterCircle(float radiusInPixels) {
    // Built once and left unchanged afterwards, because the spans handed out point into these
    // vectors.
    static const auto kArcs = [] {
        // Entry 0 serves a radius of zero: one vertex per corner, so a loop is a plain rectangle
        // of four.
        std::array<std::vector<Vec2>, kMostCornerSteps + 1> arcs{{{{1, 1}}}};
        for (int steps = 1; steps <= kMostCornerSteps; ++steps) {
            for (int i = 0; i <= steps; ++i) arcs[steps].push_back(Vec2::fromAngle(90.f * i / steps));
        }
        return arcs;
    }();
    // A radius of 10 pixels gives 1.2 * 3.16, rounded up to 4 steps, which are 5 directions with
    // both ends. The comparison below is made before the cast, so an infinite or NaN count takes
    // the largest arc.
    const float steps = std::ceil(1.2f * std::sqrt(radiusInPixels));
    return kArcs[steps < kMostCornerSteps ? static_cast<int>(steps) : kMostCornerSteps];
}

/// Lays loops of vertices around a rounded rectangle, from the outside in, each joined to the one before.
class Loops {
public:
    // The finer axis decides the number of steps. It is chosen once, from the radius before any
    // inset, so that all loops have equally many vertices and can be joined one to one.
    Loops(Mesh& mesh, const Rect& area, float radius, Vec2 pixel)
        : mesh_(mesh),
          area_(area),
          radius_(radius),
          arc_(quarterCircle(radius / std::min(pixel.x, pixel.y))) {}

    // A positive inset moves the loop inwards, a negative one outwards. Loops must be added from
    // the outside in.
    void add(Vec2 inset, Color top, Color bottom) {
        // An inset past the centre collapses the loop to a line or point instead of turning it
        // inside out.
        const Vec2 half = atLeastZero(area_.size() / 2 - inset);
        // The radii shrink with the inset, which keeps the curves concentric. A sharp corner stays
        // sharp even in a loop that lies outside the area.
        const Vec2 radii = radius_ > 0 ? atLeastZero(Vec2{radius_, radius_} - inset) : Vec2{};
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            for (std::size_t i = 0; i < arc_.size(); ++i) {
                // Where one sign is flipped the arc is mirrored, so it is walked backwards;
                // otherwise the loop would double back on itself at every second corner.
                const Vec2 direction = arc_[corner.x == corner.y ? i : arc_.size() - 1 - i];
                // With a half size of (50, 20), radii of 10 and direction (1, 0), the arc's centre
                // is (40, 10) and the vertex lands at (50, 10).
                const Vec2 offset = (half - radii + radii * direction) * corner;
                // The shade follows the height in the whole area, not in the loop, so the gradient
                // runs on across loops. The clamp is for the loop outside the area.
                const Color color = mix(bottom, top, clamp01(offset.y / area_.height() + 0.5f));
                mesh_.vertices.push_back({area_.center() + offset, color});
            }
        }
        // The first loop has none before it to join.
        if (std::exchange(started_, true)) mesh_.bridgeLast(loopLength(), true);
    }

    // Covers the inside of the last loop added, so it comes after the innermost one.
    void fill() { mesh_.fillLast(loopLength()); }

private:
    static Vec2 atLeastZero(Vec2 v) { return {std::max(v.x, 0.f), std::max(v.y, 0.f)}; }
    int loopLength() const { return 4 * static_cast<int>(arc_.size()); }

    Mesh& mesh_;
    Rect area_;
    float radius_;
    // Points into the static table of `quarterCircle`.
    std::span<const Vec2> arc_;
    bool started_ = false;
};

Color faded(Color color, float share) {
    return color.withAlpha(color.a * share);
}

/// Mixes as light does: a clear colour lends nothing of its hue.
Color blend(Color from, Color to, float t) {
    // Mixing clear with an opaque colour at 0.5 gives alpha 0.5 and a weight of 1 * 0.5 / 0.5 = 1,
    // the opaque colour's pure hue. When both are clear there is no weight to divide by.
    const float alpha = mix(from.a, to.a, t);
    return alpha > 0 ? mix(from, to, to.a * t / alpha).withAlpha(alpha) : from;
}

// Three cells in a row need four lines.
constexpr std::size_t kGridLines = 4;

/// The lines of a grid of nine along each axis: where they lie, and where on the page.
struct GridLines {
    std::array<Vec2, kGridLines> places;
    std::array<Vec2, kGridLines> uvs;
};

// The bottom comes first, and callers fill this by position.
struct VerticalShade {
    Color bottom;
    Color top;
};

/// Lays out the grid's vertices, shaded from the area's lower edge to its upper one, and fills its cells,
/// the middle one unless `hollow`.
void addGrid(Mesh& mesh, const GridLines& lines, const Rect& area, VerticalShade shade, bool hollow) {
    const auto& [places, uvs] = lines;
    const int first = mesh.vertexCount();
    for (std::size_t row = 0; row < kGridLines; ++row) {
        // The outer lines may lie beyond the area; the clamp gives them the colour of its edge.
        const Color color =
            mix(shade.bottom, shade.top, clamp01((places[row].y - area.min.y) / area.height()));
        for (std::size_t column = 0; column < kGridLines; ++column)
            mesh.vertices.push_back({{places[column].x, places[row].y}, color, {uvs[column].x, uvs[row].y}});
    }
    constexpr int kRow = kGridLines;
    for (int row = 0; row + 1 < kRow; ++row) {
        for (int column = 0; column + 1 < kRow; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            // Vertices lie row by row from the bottom. Row 1, column 2 starts at 6, giving the
            // triangles 6, 7, 11 and 6, 11, 10.
            const int corner = first + row * kRow + column;
            mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, corner + kRow + 1, corner,
                                                     corner + kRow + 1, corner + kRow});
        }
    }
}

}  // namespace

void shapes::addBox(Mesh& mesh, Rect area, const BoxStyle& style, Vec2 pixel) {
    const Vec2 size{std::max(area.width(), pixel.x), std::max(area.height(), pixel.y)};
    const float coverage = area.width() * area.height() / (size.x * size.y);
    const float halfSide = std::min(size.x, size.y) / 2;
    Loops loops(mesh, Rect::around(area.center(), size), std::clamp(style.radius, 0.f, halfSide), pixel);

    Color top = faded(style.top, coverage);
    Color bottom = faded(style.bottom, coverage);
    // Half a pixel to either side of the true edge makes a fade one pixel wide, centred on it.
    Vec2 inset = pixel / 2;
    if (style.outlineWidth > 0 && style.outline.a > 0) {
        // An outline thinner than a pixel is drawn a pixel wide, and mixed with the fill by the
        // share it would cover.
        const float strength = clamp01(style.outlineWidth / std::max(pixel.x, pixel.y));
        const Color rimTop = blend(top, faded(style.outline, coverage), strength);
        const Color rimBottom = blend(bottom, faded(style.outline, coverage), strength);
        const Vec2 width{std::max(style.outlineWidth, pixel.x), std::max(style.outlineWidth, pixel.y)};
        // With an outline of 3 and a pixel of 1 the loops lie at -0.5, 0.5, 2.5 and 3.5: fade in,
        // solid rim, then a fade into the fill centred on the rim's inner edge at 3.
        loops.add(-inset, faded(rimTop, 0), faded(rimBottom, 0));
        loops.add(inset, rimTop, rimBottom);
        loops.add(width - inset, rimTop, rimBottom);
        inset += width;
        // A clear fill takes the outline's hue, so that just the alpha changes across the inner
        // fade.
        if (top.a == 0 && bottom.a == 0) top = bottom = faded(style.outline, 0);
    } else {
        loops.add(-inset, faded(top, 0), faded(bottom, 0));
    }
    loops.add(inset, top, bottom);
    if (top.a > 0 || bottom.a > 0) loops.fill();
}

void shapes::addMaskedBox(Mesh& mesh, const Rect& area, const MaskedBox& mask, Color top, Color bottom) {
    // A corner of 8 gives a side of 18 and grid lines at 0, 8.5, 10.5 and 19 of the mask's pixels,
    // which leaves two pixels to stretch over the middle.
    const float side = 2.f * static_cast<float>(mask.corner) + 2;
    std::array<Vec2, kGridLines> places;
    std::array<Vec2, kGridLines> uvs;
    for (const int axis : {0, 1}) {
        // Each axis is squeezed by itself. Corners of 8 pixels at 0.5 units need 8 units; in a
        // width of 6 the factor is 0.75, and both corners come out 3 wide and meet.
        const float squeeze = std::min(area.size()[axis] / (2 * mask.corner * mask.maskPixel), 1.f);
        const float corner = mask.corner * mask.maskPixel * squeeze;
        const float border = mask.maskPixel / 2;
        // The outer lines lie half a mask pixel beyond the area, matching the half pixel added to
        // the mask's inner lines.
        const std::array inArea{area.min[axis] - border, area.min[axis] + corner, area.max[axis] - corner,
                                area.max[axis] + border};
        // In the mask's pixels, from the far edge of its clear border.
        const std::array inMask{0.f, mask.corner + 0.5f, side - mask.corner + 0.5f, side + 1};
        for (std::size_t line = 0; line < kGridLines; ++line) {
            places[line][axis] = inArea[line];
            uvs[line][axis] =
                mix(mask.picture.uv.min[axis], mask.picture.uv.max[axis], inMask[line] / (side + 1));
        }
    }
    addGrid(mesh, {places, uvs}, area, {bottom, top}, mask.hollow);
}

void shapes::addSliced(Mesh& mesh, const Rect& area, const SpriteSource& source, const Picture& picture,
                       Color tint) {
    // The source must have a slice, as the optional is dereferenced here. `low` holds the left and
    // bottom borders, `high` the right and top ones.
    const auto [low, high] = *source.slice;
    const Vec2 natural = source.bounds.size();

    // The four lines of the grid along each axis, in the area and on the page.
    std::array<Vec2, kGridLines> places;
    std::array<Vec2, kGridLines> uvs;
    for (const int axis : {0, 1}) {
        // Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15 each, so the inner lines
        // meet but don't cross.
        const float squeeze = std::min(area.size()[axis] / (low + high)[axis], 1.f);
        // How far the picture reaches beyond the sprite's bounds, turned from a share of the
        // natural size into units: -0.05 of 40 gives 2. It is neither stretched nor squeezed.
        const float margin = -picture.area.min[axis] * natural[axis];
        const std::array inArea{area.min[axis] - margin, area.min[axis] + low[axis] * squeeze,
                                area.max[axis] - high[axis] * squeeze, area.max[axis] + margin};
        const std::array inSprite{-margin, low[axis], natural[axis] - high[axis], natural[axis] + margin};
        for (std::size_t line = 0; line < places.size(); ++line) {
            places[line][axis] = inArea[line];
            // Runs from 0 at the first line to 1 at the last. With a natural width of 40, a margin
            // of 2 and a left border of 10, the second line is at 12 / 44.
            const float along = (inSprite[line] + margin) / (natural[axis] + 2 * margin);
            uvs[line][axis] = mix(picture.uv.min[axis], picture.uv.max[axis], along);
        }
    }
    addGrid(mesh, {places, uvs}, area, {tint, tint}, false);
}
