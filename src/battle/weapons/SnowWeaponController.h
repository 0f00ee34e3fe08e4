#pragma once

#include "battle/weapons/ArrowController.h"
#include "engine/draw/Image.h"
#include "engine/effects/ParticleSystem.h"

/// Bursts a snowball at the first thing that it touches, a bomb included.
class SnowWeaponController : public Component, public ContactListener {
public:
    /// The ball, whose node goes at the burst.
    Ref<::Image> Image;
    /// Inactive until the burst.
    Ref<ParticleSystem> SnowExploder;
    /// What the burst removes, and the trails that it stops.
    std::vector<Ref<Component>> destroyComponents;
    std::vector<Ref<ParticleSystem>> Tails;
    /// It has burst.
    bool mirrored = false;

    /// For the `onHit` of the ball's own arrow.
    void beMirror(float, ArrowController&, const Contact&) { start(burst()); }

private:
    void contactBegan(const Contact&) override { start(burst()); }
    void triggerEntered(Collider& other) override;
    Routine burst();
};
