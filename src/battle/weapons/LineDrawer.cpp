#include "battle/weapons/LineDrawer.h"

#include "engine/draw/Image.h"

void LineDrawer::firstFrame() {
    for (Image* image : node().findAllBelow<Image>(Search::IncludeInactive)) image->color = LineColor;
}

void LineDrawer::lateUpdate() {
    if (released) center->setWorldPosition((point1->worldPosition() + point2->worldPosition()) / 2);
    stretch(node().child(0), *point1);
    stretch(node().child(1), *point2);
}

void LineDrawer::stretch(Node& bar, const Node& tip) const {
    const Vec2 from = node().toLocal(tip.worldPosition());
    const Vec2 span = node().toLocal(center->worldPosition()) - from;
    bar.setAnchoredPosition(from);
    bar.setRotation(span.angle());
    bar.setWidth(span.length());
}
