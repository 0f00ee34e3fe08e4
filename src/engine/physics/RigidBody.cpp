/*
 * Registers new bodies with the simulation and turns impulses into velocity at once, without
 * waiting for a step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Simulation.h"

void RigidBody::addImpulse(Vec2 impulse) {
    if (type == BodyType::Dynamic && mass > 0) velocity += impulse / mass;
}

void RigidBody::whenCreated() {
    physics().simulation_->add(*this);
}
