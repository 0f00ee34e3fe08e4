#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/math/Rect.h"

struct SDL_Texture;

/// One texture's worth of pictures, packed on shelves. It holds only the pixels that still await uploading.
class AtlasPage {
public:
    struct Patch {
        int x;
        int y;
        Bitmap bitmap;
    };

    /// A page to share. It starts with a white spot, so that plain shapes can join its batches.
    explicit AtlasPage(int side);
    /// A page for this picture alone.
    AtlasPage(Bitmap bitmap, bool opaque);

    /// Takes the bitmap and returns the place of its top-left corner, or leaves it when there is no room.
    std::optional<Vec2> add(Bitmap& bitmap);

    Vec2 size() const { return Vec2(width_, height_); }
    bool isShared() const { return whiteSpot_.has_value(); }
    /// It can be drawn without blending.
    bool isOpaque() const { return opaque_; }
    /// As a texture coordinate, on a shared page.
    Vec2 whiteSpot() const { return *whiteSpot_; }

    /// For the window, which makes the texture and moves the patches into it.
    std::shared_ptr<SDL_Texture> texture;
    std::vector<Patch> patches;
    std::uint64_t lastDrawnFrame = 0;

private:
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };

    Shelf* shelfFor(const Bitmap& bitmap);

    int width_;
    int height_;
    bool opaque_ = false;
    std::optional<Vec2> whiteSpot_;
    std::vector<Shelf> shelves_;
};
