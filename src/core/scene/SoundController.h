#pragma once

#include "engine/audio/AudioSource.h"

/// The player of one-shot sounds that all scenes share, so a sound outlasts whatever made it.
class SoundController : public Component {
public:
    Ref<AudioSource> effectSource;

    /// Made on first use.
    static SoundController& i();
    static void InitSound();

    static void play(AudioClip clip) { i().effectSource->playOneShot(clip); }

private:
    static inline Ref<SoundController> instance_;
};

/// Lets content wire a sound to an event: `button.wire(sound, &SoundPlay::PlaySound, "equip")`.
class SoundPlay : public Component {
public:
    void PlaySound(std::string_view name) const { SoundController::play(name); }
};
