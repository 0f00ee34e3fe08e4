#pragma once

#include "engine/base/Service.h"
#include "engine/math/Rect.h"

/// How the world maps onto the window's pixels. The origin is at the centre, y is up, and `kDesignSize` is
/// always visible: a wider or taller window shows more around it.
class Screen : public Service<Screen> {
public:
    static constexpr Vec2 kDesignSize{800, 450};

    explicit Screen(Vec2 pixelSize) : pixelSize(pixelSize) {}

    Vec2 pixelSize;
    /// Dots per inch.
    float dpi = 96;
    /// Frames a second, at most.
    int targetFrameRate = 60;

    float pixelsPerUnit() const { return std::min(pixelSize.x / kDesignSize.x, pixelSize.y / kDesignSize.y); }
    /// The visible part of the world.
    Rect view() const { return Rect::around({}, pixelSize / pixelsPerUnit()); }

    /// Pixels count from the window's upper-left corner.
    Vec2 toWorld(Vec2 pixel) const { return (pixel - pixelSize / 2) * Vec2{1, -1} / pixelsPerUnit(); }
    Vec2 toPixel(Vec2 point) const { return point * Vec2{1, -1} * pixelsPerUnit() + pixelSize / 2; }
};

inline Screen& screen() {
    return Screen::current();
}
