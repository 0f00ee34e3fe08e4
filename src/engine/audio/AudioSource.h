#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Transient.h"
#include "engine/scene/Component.h"

/// Plays sounds for a node, in real time. A loop ends when its source is disabled, deactivated or destroyed;
/// any other sound rings out. A source that is switched off starts nothing.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    /// 0 to 1. A change reaches the playing `clip` in the same frame.
    float volume = 1;
    /// Plays `clip` each time the source becomes live.
    bool playOnCreate = false;

    AudioSource() = default;
    explicit AudioSource(AudioClip clip) : clip(clip) {}

    /// Plays `clip` from its start, in place of what `play` started before.
    void play();
    void stop();
    /// Whether what `play` started still sounds.
    bool isPlaying() const;
    /// Takes a playing `clip` back to its start.
    void rewind();

    /// Plays a clip over whatever else sounds, at `volumeScale` times the source's volume.
    void playOneShot(AudioClip oneShot, float volumeScale = 1);

private:
    struct Playback {
        VoiceId voice = 0;
        bool loops = false;
    };

    bool canSound() const;

    void whenEnabled() override;
    void whenDisabled() override;
    void lateUpdate() override;

    Transient<Playback> playback_;
};
