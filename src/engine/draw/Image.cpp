/*
 * Works out the picture's area, gives the painter the part to show and then hands over the whole
 * picture, so that a partial fill cuts it rather than squeezing it.
 */
#include "engine/draw/Image.h"

#include "engine/draw/Painter.h"

void Image::draw(Painter& painter) const {
    if (!(fillAmount > 0)) return;
    const Rect area = pictureArea();
    if (fillAmount < 1 && fill == Fill::Clockwise) painter.sweep = {area.center(), fillAmount};
    if (fillAmount < 1 && fill != Fill::Clockwise) painter.crop = filledPartOf(area);
    fit == Fit::Stretch ? painter.slicedSprite(sprite, area, color) : painter.sprite(sprite, area, color);
    // The painter applies both to whatever is submitted, so left set they would cut the next
    // graphic too.
    painter.sweep.reset();
    painter.crop.reset();
}

Rect Image::filledPartOf(const Rect& area) const {
    const float amount = clamp01(fillAmount);
    switch (fill) {
        case Fill::FromLeft: return {area.min, area.pointAt({amount, 1})};
        case Fill::FromRight: return {area.pointAt({1 - amount, 0}), area.max};
        case Fill::FromBottom: return {area.min, area.pointAt({1, amount})};
        case Fill::Clockwise: break;
    }
    return area;
}

Rect Image::pictureArea() const {
    const Rect room = node().rect();
    if (fit == Fit::Natural) return sprite.bounds();
    if (fit == Fit::Stretch || !sprite) return room;
    const Vec2 natural = sprite.bounds().size();
    // The smaller ratio fits both ways: 50 by 50 in 200 by 100 scales by min(4, 2) = 2.
    return Rect::around(room.center(),
                        natural * std::min(room.width() / natural.x, room.height() / natural.y));
}
