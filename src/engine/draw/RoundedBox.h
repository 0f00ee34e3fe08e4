#pragma once

#include "engine/draw/Image.h"

/// The look of a rounded rectangle: a vertical gradient inside an outline.
struct BoxStyle {
    Color top;
    Color bottom = top;
    /// Limited to half the shorter side, so `kInfinity` gives a pill or a disc.
    float radius = 0;
    Color outline = Color::clear();
    /// The outline lies inside the rectangle.
    float outlineWidth = 0;
    /// Something opaque will lie over all of it but its edge, so the middle is left out. The edge that is
    /// kept reaches in at least as far as the corners are round.
    bool middleCovered = false;

    constexpr BoxStyle withMiddleCovered() const {
        BoxStyle style = *this;
        style.middleCovered = true;
        return style;
    }
};

/// Fills the node's rectangle with a smooth-edged box, sharp at any size. It is an image without a sprite:
/// filled from a side the box itself gets shorter, ends still round, as a bar does; filled clockwise it is
/// cut like a pie, which with a clear inside makes a ring that closes.
class RoundedBox : public Image {
public:
    explicit RoundedBox(const BoxStyle& style = {}) : style(style) {}

    BoxStyle style;

    void draw(Painter& painter) const override;
};
