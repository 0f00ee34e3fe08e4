/*
 * Carries a node to one station at a steady speed and then sets it down at another. Stations are
 * made from a controller's children and remember that controller. The container cuts outside
 * joints in its first frame; switching the simulation off and on is left to the caller.
 */
#include "battle/arena/Teleport.h"

#include "core/util/UniGOFunc.h"
#include "core/util/UniversalFunc.h"
#include "engine/physics/Joint.h"

namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

void TeleStation::whenCreated() {
    if (const Node* parent = node().parent()) teleport = parent->find<TeleportController>();
}

void TeleportController::firstFrame() {
    for (Node* child : node().children()) stations.emplace_back(child->add<TeleStation>());
}

void TeleportContainer::breakAllJoint(const Node& content) {
    for (Joint* joint : content.findAllBelow<Joint>(Search::IncludeInactive)) {
        // A joint without a connected body is tied to the world, so it goes too; joints between
        // two parts of the content stay.
        if (!joint->connectedBody || !joint->connectedBody->node().isWithin(content)) joint->remove();
    }
}

void TeleportContainer::enableSimulation(const Node& content, bool enable) {
    UniGOFunc::enableRigidBody2D(content.findAllBelow<Component>(Search::IncludeInactive), enable);
    for (Joint* joint : content.findAllBelow<Joint>(Search::IncludeInactive)) joint->setEnabled(enable);
}

void TeleportContainer::whenCreated() {
    for (TeleportContainer* other : node().findAll<TeleportContainer>()) {
        if (other != this) other->remove();
    }
}

void TeleportContainer::update() {
    if (!moveFrom) return;
    const Vec2 here = node().worldPosition();
    const Vec2 station = from->node().worldPosition();
    // Measured before the step, so the jump comes in the update after the station is reached, and
    // happens once.
    moveFrom = distance(here, station) > kArrivalDistance;
    node().setWorldPosition(moveFrom ? UniversalFunc::moveTo(here, station, gameTime().delta() * fromSpeed)
                                     : to->node().worldPosition());
}
