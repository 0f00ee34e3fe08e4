/*
 * Searches the whole subtree anew at each call and keeps no list, so effects that are added or
 * replaced later are still reached.
 */
#include "battle/weapons/WeaponAnimationController.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"

void WeaponAnimationController::StartParticle() {
    for (auto* particles : node().findAllBelow<ParticleSystem>(Search::IncludeInactive)) particles->play();
}

void WeaponAnimationController::StopParticle() {
    for (auto* particles : node().findAllBelow<ParticleSystem>(Search::IncludeInactive)) particles->stop();
}

void WeaponAnimationController::StopTrail() {
    clearTrails(node());
}

// Needs no component on the root, so any node can be passed.
void clearTrails(const Node& root) {
    for (Trail* trail : root.findAllBelow<Trail>(Search::IncludeInactive)) trail->clear();
}
