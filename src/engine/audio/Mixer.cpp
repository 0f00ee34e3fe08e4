/*
 * Plays voices through SDL_mixer without waiting for their clips to be decoded. `play` claims a
 * channel, stores the shared future of the clip's decoding in it and calls `startWaiting`, which
 * starts what is ready; later calls of `startWaiting` pick up the rest. An index in `channels_` is
 * also SDL_mixer's channel number. `sounds_` keeps alive the bytes that the device reads, so a
 * clip leaves it only when no channel plays or awaits it. The members have no lock, and the
 * decoding tasks touch none of them.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/base/Task.h"

namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
/// About 12 ms, so that a shot is heard as it is seen.
constexpr int kBufferFrames = 512;
constexpr int kEveryChannel = -1;
constexpr int kForEver = -1;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64; values outside are clamped.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// One second of mono at 22050 Hz becomes about 44100 stereo frames of 4 bytes, 176400 bytes. No
// samples give no bytes, which is how `silence_` is made.
std::vector<Uint8> toDeviceFormat(const ClipFile::Samples& samples) {
    if (samples.values.empty() || samples.channels <= 0 || samples.rate <= 0) return {};
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(samples.channels), samples.rate, AUDIO_S16SYS,
                           kStereo, kRate),
        SDL_FreeAudioStream);
    if (!stream) return {};
    SDL_AudioStreamPut(stream.get(), samples.values.data(),
                       static_cast<int>(samples.values.size() * sizeof(std::int16_t)));
    // The converter may hold back the last samples until it is flushed, so this must come before
    // asking how much is available.
    SDL_AudioStreamFlush(stream.get());
    std::vector<Uint8> bytes(SDL_AudioStreamAvailable(stream.get()));
    SDL_AudioStreamGet(stream.get(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

}  // namespace

/// Decoded by us, because SDL_mixer's own loader holds the device's lock throughout, which would stall both
/// the sounds that play and the frame.
struct Mixer::Sound {
    // `chunk` points into `bytes`, so `bytes` must be declared first and never resized afterwards.
    explicit Sound(const ClipFile::Samples& samples)
        : bytes(toDeviceFormat(samples)),
          chunk{.abuf = bytes.data(), .alen = static_cast<Uint32>(bytes.size()), .volume = MIX_MAX_VOLUME} {}
    // A copy's chunk would still point into the bytes of the first.
    Sound(const Sound&) = delete;

    /// `silence`, and a fault, when the clip cannot be decoded, as a missing clip is: out of memory, say. The
    /// silence is made beforehand, for memory may then be short of even a sound of nothing.
    static std::shared_ptr<Sound> decode(const ClipFile& clip, Decoder decoder,
                                         const std::shared_ptr<Sound>& silence) {
        try {
            auto sound = std::make_shared<Sound>(decoder(clip));
            // The empty sound is still returned and kept, so the next `play` does not decode the
            // clip again.
            if (sound->bytes.empty()) reportFault("The sound \"{}\" gives no sound", clip.name);
            return sound;
        } catch (const std::exception& error) {
            reportUndecodable(clip, error);
            return silence;
        }
    }

    /// A report that memory cannot hold is left out, rather than lose the sound that stands in.
    static void reportUndecodable(const ClipFile& clip, const std::exception& error) noexcept {
        try {
            reportFault("The sound \"{}\" cannot be decoded: {}", clip.name, error.what());
        } catch (const std::exception&) {
        }
    }

    // Counts the capacity, the memory really held, rather than the length.
    std::size_t size() const { return sizeof(Sound) + bytes.capacity(); }

    std::vector<Uint8> bytes;
    Mix_Chunk chunk;
};

std::unique_ptr<Mixer> Mixer::open(Decoder decode, std::size_t budget) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows the device no other format, so chunks from `toDeviceFormat` always match
    // what is mixed.
    if (hasDriver && Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
        // SDL_mixer opens with 8 channels, fewer than `channels_` has.
        Mix_AllocateChannels(kChannelCount);
        return std::unique_ptr<Mixer>(new Mixer(decode, budget));
    }
    debugLog("No sound device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer(Decoder decode, std::size_t budget)
    : decode_(decode), budget_(budget), silence_(std::make_shared<Sound>(ClipFile::Samples{})) {}

Mixer::~Mixer() {
    // Closing ends playback before the members, and with them the bytes being played, are
    // destroyed. Destroying `sounds_` then waits for decodings still running.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(VoiceId voice, const ClipFile& clip, float volume, bool loop) {
    const int index = takeChannel();
    channels_[index] = {voice, loop, &clip, decodingOf(clip)};
    // A channel keeps its volume from one sound to the next, so it is set before the new one can
    // start.
    Mix_Volume(index, mixerVolume(volume));
    startWaiting();
}

void Mixer::setVoiceVolume(VoiceId voice, float volume) {
    if (const auto index = channelOf(voice)) Mix_Volume(*index, mixerVolume(volume));
}

void Mixer::stop(VoiceId voice) {
    if (const auto index = channelOf(voice)) {
        Mix_HaltChannel(*index);
        // Dropping `awaited` keeps a voice that has not started from starting later. Its decoding
        // goes on for `sounds_`.
        channels_[*index] = {};
    }
}

void Mixer::setVolume(float volume) {
    Mix_MasterVolume(mixerVolume(volume));
}

void Mixer::setPaused(bool paused) {
    // Pausing holds only channels that already play, so `startWaiting` reads this flag to keep new
    // ones from starting.
    paused_ = paused;
    (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
}

void Mixer::startWaiting() {
    // Counted first, so that clips decoded since the last call weigh in the budget below.
    countDecoded();
    if (!paused_) {
        for (int index = 0; index < kChannelCount; ++index) startIfDecoded(index);
    }
    keepToBudget();
}

void Mixer::startIfDecoded(int index) {
    auto& [voice, loops, clip, awaited] = channels_[index];
    // A wait of zero only asks whether the result is there, so the frame never blocks here.
    if (!awaited.valid() || awaited.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    Mix_Chunk& chunk = awaited.get()->chunk;
    // The last argument counts repeats: 0 plays once, -1 loops without end. An empty sound is
    // never started, but its wait still ends below.
    if (chunk.alen > 0) Mix_PlayChannel(index, &chunk, loops ? kForEver : 0);
    awaited = {};
}

bool Mixer::isDecoding() const {
    // `bytes` is filled in by `countDecoded`, so a finished clip counts as decoding until the next
    // `startWaiting`.
    return std::ranges::any_of(sounds_, [](const auto& sound) { return !sound.second.bytes; });
}

bool Mixer::isHeard(VoiceId voice) const {
    const auto index = channelOf(voice);
    return index && !channels_[*index].awaited.valid() && Mix_Playing(*index);
}

ClipFile::Samples Mixer::readFile(const ClipFile& clip) {
    return clip.decode();
}

const Mixer::Decoding& Mixer::decodingOf(const ClipFile& clip) {
    // Clips are told apart by address, so a `ClipFile` must stay in place while it has an entry
    // here.
    Decoded& decoded = sounds_[&clip];
    decoded.lastPlayed = ++plays_;
    if (!decoded.decoding.valid()) {
        // The task copies the decoder and the silence but only refers to the clip, which must
        // outlive it.
        decoded.decoding = tasks::start([&clip, decode = decode_, silence = silence_] {
                               return Sound::decode(clip, decode, silence);
                           }).share();
    }
    return decoded.decoding;
}

// A voice that has ended is still found until its channel is reused.
std::optional<int> Mixer::channelOf(VoiceId voice) const {
    const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
    if (channel == channels_.end()) return std::nullopt;
    return static_cast<int>(channel - channels_.begin());
}

int Mixer::takeChannel() {
    for (int index = 0; index < kChannelCount; ++index) {
        if (!channels_[index].awaited.valid() && !Mix_Playing(index)) return index;
    }
    // False sorts before true, then the lower voice number wins: of loop 3 and one-shots 7 and 9,
    // voice 7 gives way. A loop goes only when all are loops.
    const auto claim = [](const Channel& channel) { return std::pair(channel.loops, channel.voice); };
    const int weakest = static_cast<int>(std::ranges::min_element(channels_, {}, claim) - channels_.begin());
    Mix_HaltChannel(weakest);
    return weakest;
}

void Mixer::countDecoded() {
    for (auto& [clip, decoded] : sounds_) {
        // A known size marks a clip as counted, so none is added twice.
        if (decoded.bytes ||
            decoded.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            continue;
        decoded.bytes = decoded.decoding.get()->size();
        decodedBytes_ += *decoded.bytes;
    }
}

// With a budget of 16 MB and idle clips of 9, 5 and 4 MB, the least recently played goes first; if
// that is the 5, 13 MB remain and the loop ends.
void Mixer::keepToBudget() {
    while (decodedBytes_ > budget_) {
        auto oldest = sounds_.end();
        for (auto decoded = sounds_.begin(); decoded != sounds_.end(); ++decoded) {
            if (!decoded->second.bytes || isNeeded(*decoded->first)) continue;
            if (oldest == sounds_.end() || decoded->second.lastPlayed < oldest->second.lastPlayed)
                oldest = decoded;
        }
        // All that is left is playing, awaited or still decoding, so the budget stays exceeded for
        // now.
        if (oldest == sounds_.end()) return;
        forget(oldest);
    }
}

bool Mixer::isNeeded(const ClipFile& clip) const {
    for (int index = 0; index < kChannelCount; ++index) {
        const Channel& channel = channels_[index];
        // `clip` outlasts the sound, so the channel must also be waiting or playing.
        if (channel.clip == &clip && (channel.awaited.valid() || Mix_Playing(index))) return true;
    }
    return false;
}

// The entry must have been counted, as its size is read here, and that before erasing destroys it.
void Mixer::forget(std::map<const ClipFile*, Decoded>::iterator decoded) {
    for (int index = 0; index < kChannelCount; ++index) {
        if (channels_[index].clip != decoded->first) continue;
        // It has ended, but halting waits for the device's thread to be done with it.
        Mix_HaltChannel(index);
        channels_[index].clip = nullptr;
    }
    decodedBytes_ -= *decoded->second.bytes;
    sounds_.erase(decoded);
}
