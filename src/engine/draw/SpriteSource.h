#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/draw/Bitmap.h"
#include "engine/math/Rect.h"

/// The file behind a sprite, an SVG or a PNG, and what its head says of it.
struct SpriteSource {
    /// The borders of a nine-slice, in world units.
    struct Slice {
        Vec2 leftAndBottom;
        Vec2 rightAndTop;
    };

    /// A picture of the sprite, and how many of its pixels the sprite's bounds span from the top left.
    struct Raster {
        Bitmap bitmap;
        Vec2 extent;
    };

    std::string name;
    std::filesystem::path file;
    Rect bounds;
    std::optional<Slice> slice;
    /// The share of the screen's density that is enough for it.
    float density = 1;
    /// Counts the sources that its library has read, this one included: what is ordered by it comes in the
    /// same order in every run that reads the same sprites, as their addresses need not.
    std::uint64_t serial = 0;

    /// None for a file that is not a picture. That, and an SVG that was cut off, is a fault that names the
    /// file.
    static std::optional<SpriteSource> read(std::string name, const std::filesystem::path& file);

    /// A PNG is never enlarged. A damaged file, which gives a clear picture, and a picture that draws nothing
    /// are faults that name the file.
    Raster rasterise(float pixelsPerUnit) const;
};
