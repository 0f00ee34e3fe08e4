#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Graphic.h"

class Kept;

/// A graphic as it appears in this frame, with all that its ancestors do to it.
struct Visible {
    Graphic* graphic = nullptr;
    /// Its canvas's camera.
    Affine view;
    std::optional<Rect> clip;
    /// The nearest kept widget that it is part of.
    Kept* kept = nullptr;
    float opacity = 1;
    bool touchable = true;
    int sortingOrder = 0;
    int drawOrder = 0;

    Affine transform() const { return view * graphic->node().worldTransform(); }
    bool catchesTouchAt(Vec2 point) const;
};

/// Every live graphic of the scene, back to front: the order of drawing, and the reverse of that of touching.
std::vector<Visible> collectVisible();
