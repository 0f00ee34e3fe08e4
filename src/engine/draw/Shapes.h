#pragma once

#include <span>

#include "engine/draw/Mesh.h"

struct BoxStyle;
struct RibbonPoint;

/// Builds plain-coloured shapes whose edges fade out over one pixel. `pixel` is the size of a pixel in the
/// shape's own units. What is thinner than a pixel comes out a pixel thick and that much fainter.
namespace shapes {

void addBox(Mesh& mesh, Rect area, const BoxStyle& style, Vec2 pixel);
void addRibbon(Mesh& mesh, std::span<const RibbonPoint> points, float pixel);

/// The way to a ribbon's left edge at one of its points, longer than 1 in a bend.
Vec2 acrossRibbon(std::span<const RibbonPoint> points, std::size_t index);

}  // namespace shapes
