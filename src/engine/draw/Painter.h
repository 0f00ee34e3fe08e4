#pragma once

#include <optional>
#include <span>

#include "engine/draw/Sprite.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"

/// One point along a ribbon.
struct RibbonPoint {
    Vec2 position;
    float width = 1;
    Color color;
};

/// Collects what the graphics of one frame draw into batches of triangles.
class Painter {
public:
    /// From the space in which shapes are given into the world. Set for each graphic before it draws: to its
    /// node's space, seen through its canvas's camera.
    Affine transform;
    /// The camera's part of `transform` alone, for a graphic that keeps its points in the world.
    Affine view;
    /// Multiplies every alpha.
    float opacity = 1;
    /// In world units.
    std::optional<Rect> clip;

    /// Stretches the whole sprite over `area`. The empty sprite is a plain rectangle.
    void sprite(const Sprite& sprite, const Rect& area, Color tint);

    /// A band with smooth edges through the points. With a sprite, that repeats along the band every
    /// `repeatLength` units, shifted by `phase` repeats.
    void ribbon(std::span<const RibbonPoint> points, const Sprite& sprite = {}, float repeatLength = 0,
                float phase = 0);
};
