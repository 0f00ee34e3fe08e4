#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/math/Rect.h"

struct SDL_Texture;

/// One texture's worth of pictures, each packed as high up as it fits on the outline of those above it. It
/// holds only the pixels that still await uploading.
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
    /// A page that the graphics device paints on, for pictures of widgets, with premultiplied alpha.
    static AtlasPage target(int side) { return {side, Target{}}; }

    /// A shared page with nothing on it but its white spot, under a new id, which keeps its texture.
    void empty();

    /// Takes the bitmap and returns the place of its top-left corner, or leaves it when there is no room.
    std::optional<Vec2> add(Bitmap& bitmap);
    /// Room for a picture that the device paints, or none.
    std::optional<Vec2> reserve(int width, int height);

    Vec2 size() const { return Vec2(width_, height_); }
    /// The share of the page that lies above its outline, taken or lost.
    float filled() const;
    bool isShared() const { return whiteSpot_.has_value(); }
    /// It can be drawn without blending.
    bool isOpaque() const { return opaque_; }
    bool isTarget() const { return target_; }
    /// As a texture coordinate, on a shared page.
    Vec2 whiteSpot() const { return *whiteSpot_; }
    /// Differs between any two pages made. Pixels once added stay as they are, so a picture drawn from the
    /// same place on the page with the same id looks the same.
    std::uint64_t id() const { return id_; }

    /// For the window, which makes the texture and moves the patches into it.
    std::shared_ptr<SDL_Texture> texture;
    std::vector<Patch> patches;
    std::uint64_t lastDrawnFrame = 0;

private:
    struct Target {};
    AtlasPage(int side, Target);

    /// A stretch of the outline: the columns from `x` for `width` are taken down to row `y`.
    struct Step {
        int x;
        int y;
        int width;
    };

    void addWhiteSpot();
    /// The top-left corner of the place where the lower edge of such a bitmap would be highest.
    std::optional<Step> placeFor(int width, int height) const;
    void raise(const Step& place, int height);

    int width_;
    int height_;
    bool opaque_ = false;
    bool target_ = false;
    std::uint64_t id_;
    std::optional<Vec2> whiteSpot_;
    /// From left to right, across the whole page.
    std::vector<Step> outline_;
};
