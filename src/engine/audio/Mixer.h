#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipFile.h"

/// The sound device: it makes the voices of `Audio` heard. A clip is decoded on a thread of its own when it
/// is first played, and joins in when it is ready, so that no frame waits for a sound: the music a little
/// later, a short one, which decodes in a millisecond or two, mostly at the next frame. Where no thread can
/// be started, the clip is decoded on the spot; one that cannot be decoded is silent, and a fault.
class Mixer {
public:
    /// The decoded clips that no channel plays are let go of, the least recently played first, while all that
    /// are kept hold more than this: room for both music tracks (10.5 MB) and the effects of a scene or two.
    /// Every clip of the game together comes to some 22 MB.
    static constexpr std::size_t kDecodedBudget = 16 << 20;

    /// Gives a clip's samples. Any thread may call it.
    using Decoder = ClipFile::Samples (*)(const ClipFile& clip);
    /// The game's decoder: it reads the clip's file.
    static ClipFile::Samples readFile(const ClipFile& clip);

    /// Null, with a line in the log, when there is no sound device. `decode` stands in for reading the clip's
    /// file, in tests. A smaller `budget` lets a soak see clips let go of within minutes.
    static std::unique_ptr<Mixer> open(Decoder decode = &readFile, std::size_t budget = kDecodedBudget);

    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// With every channel taken, the oldest sound that is no loop gives way.
    void play(VoiceId voice, const ClipFile& clip, float volume, bool loop);
    void setVoiceVolume(VoiceId voice, float volume);
    void stop(VoiceId voice);

    void setVolume(float volume);
    void setPaused(bool paused);
    /// Starts the voices whose clips have been decoded by now, and lets go of the clips beyond the budget.
    void startWaiting();

    /// The bytes of the decoded clips that it keeps: at most its budget, unless the clips that channels play
    /// or wait for come to more on their own.
    std::size_t decodedBytes() const { return decodedBytes_; }
    /// Whether a clip is being decoded.
    bool isDecoding() const;
    /// Whether the voice is heard now: its clip was decoded, has some sound in it, and has not ended.
    bool isHeard(VoiceId voice) const;

private:
    static constexpr int kChannelCount = 32;

    struct Sound;
    using Decoding = std::shared_future<std::shared_ptr<Sound>>;

    struct Decoded {
        Decoding decoding;
        /// Of the last `play`, counted in plays.
        std::uint64_t lastPlayed = 0;
        /// Known once it is decoded.
        std::optional<std::size_t> bytes;
    };

    struct Channel {
        VoiceId voice = 0;
        bool loops = false;
        /// What it plays or last played.
        const ClipFile* clip = nullptr;
        /// Valid while the voice has yet to start.
        Decoding awaited;
    };

    Mixer(Decoder decode, std::size_t budget);

    const Decoding& decodingOf(const ClipFile& clip);
    std::optional<int> channelOf(VoiceId voice) const;
    int takeChannel();
    void startIfDecoded(int index);
    /// Counts the clips that have been decoded since the last call.
    void countDecoded();
    /// Lets go of the least recently played clips that no channel needs while the budget is exceeded.
    void keepToBudget();
    bool isNeeded(const ClipFile& clip) const;
    void forget(std::map<const ClipFile*, Decoded>::iterator decoded);

    Decoder decode_;
    std::size_t budget_;
    /// What a clip that cannot be decoded plays.
    std::shared_ptr<Sound> silence_;
    std::map<const ClipFile*, Decoded> sounds_;
    std::array<Channel, kChannelCount> channels_;
    std::uint64_t plays_ = 0;
    std::size_t decodedBytes_ = 0;
    bool paused_ = false;
};
