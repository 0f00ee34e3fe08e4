/*
 * Finds the two bars once, then refits them at each late update. The nock is settled first, since
 * both bars end there.
 */
#include "battle/weapons/LineDrawer.h"

#include "engine/draw/Image.h"

void LineDrawer::firstFrame() {
    line1 = node().child(0);
    line2 = node().child(1);
    for (Image* image : node().findAllBelow<Image>(Search::IncludeInactive)) image->color = LineColor;
}

void LineDrawer::lateUpdate() {
    if (released) center->setWorldPosition((point1->worldPosition() + point2->worldPosition()) / 2);
    stretch(*line1, *point1);
    stretch(*line2, *point2);
}

void LineDrawer::stretch(Node& bar, const Node& tip) const {
    // Both ends are taken into this node's space, where its children, the bars, are placed.
    const Vec2 from = node().toLocal(tip.worldPosition());
    const Vec2 span = node().toLocal(center->worldPosition()) - from;
    bar.setAnchoredPosition(from);
    bar.setRotation(span.angle());
    bar.setWidth(span.length());
}
