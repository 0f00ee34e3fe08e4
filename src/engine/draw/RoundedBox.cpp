/*
 * Draws the filled part of a node's rectangle as a box, setting the painter's sweep just for a
 * partial clockwise fill.
 */
#include "engine/draw/RoundedBox.h"

#include "engine/draw/Painter.h"

void RoundedBox::draw(Painter& painter) const {
    // Negated so that a NaN amount draws nothing either.
    if (!(fillAmount > 0)) return;
    const Rect area = node().rect();
    if (fillAmount < 1 && fill == Fill::Clockwise) painter.sweep = {area.center(), fillAmount};
    painter.box(filledPartOf(area), style, color);
    painter.sweep.reset();
}
