#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"
#include "engine/effects/Space.h"

/// A band of even width through given points.
class Line : public Graphic {
public:
    std::vector<Vec2> points;
    Space space = Space::World;
    float width = 2;
    /// Optional: repeats along the line every `repeatLength` units, shifted by `phase` repeats.
    Sprite sprite;
    float repeatLength = 0;
    float phase = 0;

    void draw(Painter& painter) const override;
};
