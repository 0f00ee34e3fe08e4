#pragma once

#include <cstdint>
#include <utility>

#include "engine/draw/Bitmap.h"

/// A rounded square with soft edges, to be cut into nine and stretched over a box of any size. A software
/// rasteriser pays dearly for the many thin triangles of a box's curved and feathered edges; nine quads of a
/// small picture cost it next to nothing beyond their area. Masks are white and take their colours from the
/// vertices; a plain box with a rim has both colours in one picture, so that its rim is painted only once.
struct BoxMask {
    /// In the mask's pixels, rounded to the steps that `fitting` takes.
    float radius = 0;
    /// How wide the rim is; 0 fills the whole square.
    float rim = 0;
    /// The rim's colour, and the fill's inside it: a clear fill leaves only the rim.
    struct Tones {
        Color rim;
        Color fill;
    };
    Tones tones;

    /// The mask nearest to a box with these in pixels, and how many of them one of its pixels stands for. A
    /// box that changes size steadily reuses a few masks, each stretched a little; one that is `moving`,
    /// scaled or turned, fewer, stretched more.
    static BoxMask fitting(float radius, float rim, float& pixelsPerMaskPixel, bool moving = false);

    /// The pixels from each side that a corner takes: the two rows and columns between are plain, and so is
    /// the rim's hole.
    int corner() const;
    Bitmap rasterise() const;
    std::pair<std::uint64_t, std::uint64_t> key() const;
};
