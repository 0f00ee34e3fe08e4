#include "engine/physics/Joint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Simulation.h"

void Joint::whenCreated() {
    physics().simulation_->add(*this);
}

void Joint::configureConnectedAnchor() {
    if (!autoConfigureConnectedAnchor) return;
    const Vec2 inWorld = node().toWorld(anchor);
    connectedAnchor = connectedBody ? connectedBody->node().toLocal(inWorld) : inWorld;
}
