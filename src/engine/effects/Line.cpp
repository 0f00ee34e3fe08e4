#include "engine/effects/Line.h"

#include <array>
#include <span>

#include "engine/draw/Painter.h"

void Line::draw(Painter& painter) const {
    // Rehearsed before it has its points, it still has its sprite made at its width.
    constexpr std::array<Vec2, 2> kRehearsed{Vec2{}, Vec2{1, 0}};
    const bool rehearsedBare = points.size() < 2 && sprite && painter.isRehearsing();
    if (points.size() < 2 && !rehearsedBare) return;
    std::vector<RibbonPoint> band;
    for (const Vec2 point : rehearsedBare ? std::span<const Vec2>(kRehearsed) : std::span<const Vec2>(points))
        band.push_back({point, width, color});

    const Affine nodeSpace = painter.transform;
    if (space == Space::World) painter.transform = painter.view;
    painter.ribbon(band, sprite, repeatLength, phase);
    painter.transform = nodeSpace;
}
