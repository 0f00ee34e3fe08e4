/*
 * Decides which physics layers collide: configure first switches every pair off, then names the
 * table's layers and switches on the pairs they list. A pair that is not listed passes through, so
 * ArrowA hits StickmanB but not StickmanA, and StuckArrow, in no list and with none of its own,
 * hits nothing.
 */
#include "battle/Layers.h"

#include "engine/physics/Physics.h"

namespace layers {
namespace {

struct Layer {
    int index;
    const char* name;
    /// Each pair is listed once, under either of its layers.
    std::vector<int> meets;
};

std::vector<Layer> table() {
    return {
        {kScenery, "Scenery", {kScenery}},
        {kPerch, "Perch", {}},
        {kStickmanA, "StickmanA", {kScenery, kPerch, kPickup}},
        {kStickmanB, "StickmanB", {kScenery, kPerch, kPickup}},
        {kArrowA, "ArrowA", {kScenery, kPickup, kStickmanB}},
        {kArrowB, "ArrowB", {kScenery, kPickup, kStickmanA}},
        {kStuckArrow, "StuckArrow", {}},
        {kPickup, "Pickup", {kScenery, kPerch}},
        {kProp, "Prop", {kScenery, kPerch}},
        {kIntangible, "Intangible", {kScenery, kPerch}},
        {kPhysicsWorld, "PhysicsWorld", {kScenery, kPerch}},
    };
}

}  // namespace

void configure(Physics& physics) {
    for (int a = 0; a < Physics::kLayerCount; ++a) {
        // Starting at a covers each pair once, including a layer with itself.
        for (int b = a; b < Physics::kLayerCount; ++b) physics.setLayersCollide(a, b, false);
    }
    for (const Layer& layer : table()) {
        physics.nameLayer(layer.index, layer.name);
        for (const int other : layer.meets) physics.setLayersCollide(layer.index, other, true);
    }
}

}  // namespace layers
