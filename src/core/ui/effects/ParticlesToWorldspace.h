#pragma once

#include "engine/effects/ParticleSystem.h"

/// Lets the particle systems at and below its node outlive the tree that they are in.
class ParticlesToWorldspace : public Component {
public:
    /// Seconds that they live once released.
    float LifeTime = 0;

    void ReleaseParticles() {
        for (ParticleSystem* system : node().findAllBelow<ParticleSystem>()) {
            system->node().setParent(nullptr);
            system->node().destroy(LifeTime);
        }
    }
};
