#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

/// Shows a sprite, or without one a plain rectangle of its colour.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,  ///< Over the node's rectangle. A sprite with slice borders keeps those at their size.
        Contain,  ///< As large as fits in the rectangle without distortion, centred.
        Natural,  ///< At the sprite's own size, its origin on the node's; the rectangle plays no part.
    };
    /// How a `fillAmount` below 1 cuts the picture.
    enum class Fill { FromLeft, FromRight, FromBottom, Clockwise };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Stretch) : sprite(sprite), fit(fit) {}

    Sprite sprite;
    Fit fit;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    void draw(Painter& painter) const override;

protected:
    /// What a fill from one side leaves of the area.
    Rect filledPartOf(const Rect& area) const;

private:
    Rect pictureArea() const;
};
