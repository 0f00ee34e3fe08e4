#pragma once

#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/math/Rect.h"

/// Where a large picture with clear parts shows, in upright pieces: the clear rows of each column of pieces
/// are left out, and the rows that are opaque however the picture is filtered need no blending. A software
/// rasteriser pays for every pixel of a quad, and twice for one that it blends.
struct Cover {
    struct Piece {
        /// In fractions of the picture's bounds, as `Picture::area`.
        Rect area;
        bool opaque;
    };

    std::vector<Piece> pieces;

    /// `extent` is the part of the bitmap that the picture spans, and `area` what the picture covers, as
    /// `Picture::area`.
    static Cover of(const Bitmap& bitmap, Vec2 extent, const Rect& area);
};
