/*
 * Plays an effect by copying its inactive template onto the canvas; the active copy watches its
 * own particles and removes its node.
 */
#include "core/ui/effects/BottleBreakAnimation.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"

Node& showCopyOnCanvas(const Node& effect) {
    const Canvas* canvas = effect.findAbove<Canvas>();
    Node& copy = instantiate(effect, canvas ? &canvas->node() : nullptr);
    copy.setWorldPosition(effect.worldPosition());
    copy.setActive(true);
    return copy;
}

void BottleBreakAnimation::firstFrame() {
    particleSystem_ = node().findBelow<ParticleSystem>(Search::IncludeInactive);
}

void BottleBreakAnimation::update() {
    // A node with no particle system below it counts as finished and goes at once.
    if (!particleSystem_ || !particleSystem_->isAlive()) node().destroy();
}
