#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/Audio.h"

/// The sound device: it makes the voices of `Audio` heard. A clip is decoded on a thread of its own when it
/// is first played, and joins in when it is ready, so that no frame waits for a sound: the music a little
/// later, a short one, which decodes in a millisecond or two, mostly at the next frame.
class Mixer {
public:
    /// Null, with a line in the log, when there is no sound device.
    static std::unique_ptr<Mixer> open();

    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// With every channel taken, the oldest sound that is no loop gives way.
    void play(VoiceId voice, const ClipFile& clip, float volume, bool loop);
    void setVoiceVolume(VoiceId voice, float volume);
    void stop(VoiceId voice);

    void setVolume(float volume);
    void setPaused(bool paused);
    /// Starts the voices whose clips have been decoded by now.
    void startWaiting();

private:
    static constexpr int kChannelCount = 32;

    struct Sound;
    using Decoding = std::shared_future<std::shared_ptr<Sound>>;

    struct Channel {
        VoiceId voice = 0;
        bool loops = false;
        /// Valid while the voice has yet to start.
        Decoding awaited;
    };

    Mixer() = default;

    const Decoding& decodingOf(const ClipFile& clip);
    std::optional<int> channelOf(VoiceId voice) const;
    int takeChannel();

    std::map<const ClipFile*, Decoding> sounds_;
    std::array<Channel, kChannelCount> channels_;
    bool paused_ = false;
};
