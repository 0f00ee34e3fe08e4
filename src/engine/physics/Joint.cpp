/*
 * Registers new joints with the simulation and works out the connected anchor.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Simulation.h"

void Joint::whenCreated() {
    physics().simulation_->add(*this);
}

Vec2 Joint::effectiveConnectedAnchor() const {
    if (!autoConfigureConnectedAnchor) return connectedAnchor;
    const Vec2 inWorld = node().toWorld(anchor);
    // The same spot, expressed for the connected body or left in world space.
    return connectedBody ? connectedBody->node().toLocal(inWorld) : inWorld;
}
