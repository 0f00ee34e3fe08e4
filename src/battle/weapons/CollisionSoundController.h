#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"

/// Makes its node's impacts heard: the harder, the louder.
class CollisionSoundController : public Component, public ContactListener {
public:
    Ref<::AudioSource> AudioSource;
    AudioClip Clip;
    /// The speeds of impact that are silent (x) and as loud as can be (y).
    Vec2 ImpactVelocityRange{0, 1};
    /// Real seconds of quiet after each sound.
    float MinimumSoundPeriod = 0;
    /// When the last sound began, in real seconds. None before the first.
    std::optional<double> LastSoundTime;

private:
    void contactBegan(const Contact& contact) override {
        const double now = gameTime().realNow();
        if (LastSoundTime && now - *LastSoundTime <= MinimumSoundPeriod) return;
        LastSoundTime = now;
        const auto [silent, loudest] = ImpactVelocityRange;
        AudioSource->playOneShot(Clip,
                                 clamp01((contact.relativeVelocity.length() - silent) / (loudest - silent)));
    }
};
