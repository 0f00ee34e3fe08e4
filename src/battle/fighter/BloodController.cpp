/*
 * Clones a blood template, and applies the caller's settings to its particles in the first frame.
 */
#include "battle/fighter/BloodController.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Resources.h"

BloodController& BloodController::spray(Node* parent, Vec2 point) {
    Node& blood = instantiate(kTemplate, parent);
    blood.setWorldPosition(point);
    return blood.get<BloodController>();
}

void BloodController::firstFrame() {
    auto& particle = node().child("BloodParticleSystem").get<ParticleSystem>();
    particle.stop();
    particle.rate *= rateOverTimeScale;
    particle.duration = duration;
    particle.lifetime = lifeTime;
    particle.node().setRotation(angle);
    particle.play();
    // A drop born at the very end still lives its full time: by default 1 + 5 = 6 seconds.
    node().destroy(duration + lifeTime);
}
