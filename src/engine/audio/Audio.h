#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Service.h"

class Mixer;

/// Names one playing of a clip. 0 names none.
using VoiceId = std::uint64_t;

/// All that sounds. What is playing is reckoned by the game's real-time clock, never asked of the sound
/// device, so a silent run behaves exactly like one that is heard. Rules play through an `AudioSource`.
class Audio : public Service<Audio> {
public:
    /// Not `audible`, or without a sound device, it plays in silence. Unset, the decoded clips' budget is
    /// `Mixer::kDecodedBudget`.
    explicit Audio(bool audible, std::optional<std::size_t> decodedBudget = std::nullopt);
    ~Audio();

    /// The listener's volume, 0 to 1, which scales every voice.
    float volume() const { return volume_; }
    void setVolume(float volume);

    /// Holds every voice where it is, while the window is minimised.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    /// The names of the clips that were started, oldest first. Only the latest few hundred are kept.
    const std::vector<std::string>& played() const { return played_; }
    void forgetPlayed() { played_.clear(); }

    VoiceId play(AudioClip clip, float volume = 1, bool loop = false);
    bool isPlaying(VoiceId voice) const;
    void setVoiceVolume(VoiceId voice, float volume);
    void stop(VoiceId voice);

    /// The bytes of the decoded clips that the sound device keeps, which its budget bounds. None when the
    /// game is silent.
    std::size_t decodedBytes() const;

    /// Once a frame.
    void advance(float realSeconds);

private:
    struct Voice {
        VoiceId id;
        float volume;
        float secondsLeft;
    };

    std::unique_ptr<Mixer> mixer_;
    std::vector<Voice> voices_;
    std::vector<std::string> played_;
    VoiceId lastVoice_ = 0;
    float volume_ = 1;
    bool paused_ = false;
};

inline Audio& audio() {
    return Audio::current();
}
