#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"

/// Fireworks: sets off copies of the (inactive) particle systems below it along its rectangle's diagonal.
class RandomParticle : public Component {
public:
    /// Scaled seconds between bursts.
    float periodMin = 1;
    float periodMax = 1;

    /// One burst, now.
    void generateParticle();

private:
    void whenEnabled() override;
    void firstFrame() override;

    void startBursts();
    /// Bursts without end, the first after `delay`.
    Routine generateParticle(float delay);

    std::vector<Ref<ParticleSystem>> particles_;
    AudioClip fireSound_;
    Ref<AudioSource> audioSource_;
};
