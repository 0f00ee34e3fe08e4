#pragma once

#include <cstdint>

#include "engine/draw/Bitmap.h"

/// A white rounded square with soft edges, or only its rim, to be cut into nine and stretched over a box of
/// any size. A software rasteriser pays dearly for the many thin triangles of a box's curved and feathered
/// edges; nine quads of a small picture cost it next to nothing beyond their area.
struct BoxMask {
    /// In the mask's pixels, rounded to the steps that `fitting` takes.
    float radius = 0;
    /// How wide the rim is; 0 fills the square.
    float rim = 0;

    /// The mask nearest to a box with these in pixels, and how many of them one of its pixels stands for. A
    /// box that changes size steadily reuses a few masks, each stretched a little.
    static BoxMask fitting(float radius, float rim, float& pixelsPerMaskPixel);

    /// The pixels from each side that a corner takes: the two rows and columns between are plain, and so is
    /// the rim's hole.
    int corner() const;
    Bitmap rasterise() const;
    std::uint64_t key() const;
};
