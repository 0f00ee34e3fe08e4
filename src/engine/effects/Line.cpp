#include "engine/effects/Line.h"

#include "engine/draw/Painter.h"

void Line::draw(Painter& painter) const {
    if (points.size() < 2) return;
    std::vector<RibbonPoint> band;
    band.reserve(points.size());
    for (const Vec2 point : points) band.push_back({point, width, color});

    const Affine nodeSpace = painter.transform;
    if (space == Space::World) painter.transform = painter.view;
    painter.ribbon(band, sprite, repeatLength, phase);
    painter.transform = nodeSpace;
}
