/*
 * Each update sums the ways out of all overlaps with the node's own collider, then moves the node
 * once by the total.
 */
#include "core/dev/DistanceTest.h"

#include "engine/effects/Line.h"
#include "engine/scene/World.h"

namespace {

constexpr Color kLineColor = Color::hex(0x00FF00);
constexpr float kLineLife = 0.1f;

void showLine(Vec2 from, Vec2 to) {
    auto& line = world().addNode("DebugLine").add<Line>();
    line.points = {from, to};
    line.color = kLineColor;
    line.node().destroy(kLineLife);
}

}  // namespace

void DistanceTest::firstFrame() {
    // The mask is read once, so a later change of the node's layer has no effect here.
    mask_ = physics().collisionMask(node().layer);
}

void DistanceTest::update() {
    const auto* own = find<Collider>();
    if (!own) return;

    Vec2 push;
    std::string names;
    // The node stays put during the loop, so one push does not alter the next.
    for (const Intrusion& intrusion : physics().intrusions(*own, mask_)) {
        push += intrusion.wayOut();
        showLine(intrusion.separation.pointA, intrusion.separation.pointB);
        names += "_" + intrusion.other->node().name;
    }
    debugLog("{}", names);
    node().setWorldPosition(node().worldPosition() + push);
}
