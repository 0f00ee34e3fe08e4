#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Shows a copy of an inactive effect where the original is, but directly on the nearest canvas (or at the
/// top of the scene), so that it outlives whatever carries the original.
Node& showCopyOnCanvas(const Node& effect);

/// A burst of shards, kept inactive in its template. An active one is destroyed when its particles are gone.
class BottleBreakAnimation : public Component {
public:
    void PlayParticle() { showCopyOnCanvas(node()); }

private:
    void firstFrame() override;
    void update() override;

    Ref<ParticleSystem> particleSystem_;
};
