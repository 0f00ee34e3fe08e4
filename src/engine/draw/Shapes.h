#pragma once

#include <span>

#include "engine/draw/Mesh.h"

struct BoxStyle;
struct Picture;
struct RibbonPoint;
struct SpriteSource;

/// Builds the triangles of the shapes that are more than a quad.
namespace shapes {

/// These two are of plain colour, with edges that fade out over one `pixel`, given in the shape's own units.
/// What is thinner than a pixel comes out a pixel thick and that much fainter.
void addBox(Mesh& mesh, Rect area, const BoxStyle& style, Vec2 pixel);
void addRibbon(Mesh& mesh, std::span<const RibbonPoint> points, float pixel);

/// A box cut from a mask on `picture` whose corners take `corner` of its pixels, each `maskPixel` units wide.
/// Corners wider together than the area are squeezed. `hollow` leaves out the middle, which is clear.
struct MaskedBox {
    const Picture& picture;
    int corner;
    float maskPixel;
    bool hollow;
};
void addMaskedBox(Mesh& mesh, const Rect& area, const MaskedBox& mask, Color top, Color bottom);

/// Without a `repeatLength` the picture is stretched along the whole ribbon.
void addPatternedRibbon(Mesh& mesh, std::span<const RibbonPoint> points, const Picture& picture,
                        float repeatLength, float phase);
/// Borders that are wider together than the area are squeezed.
void addSliced(Mesh& mesh, const Rect& area, const SpriteSource& source, const Picture& picture, Color tint);

}  // namespace shapes
