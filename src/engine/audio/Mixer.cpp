#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/ClipFile.h"
#include "engine/base/Log.h"

namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
/// About 12 ms, so that a shot is heard as it is seen.
constexpr int kBufferFrames = 512;
constexpr int kEveryChannel = -1;
constexpr int kForEver = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

std::vector<Uint8> toDeviceFormat(const ClipFile::Samples& samples) {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(samples.channels), samples.rate, AUDIO_S16SYS,
                           kStereo, kRate),
        SDL_FreeAudioStream);
    if (!stream) return {};
    SDL_AudioStreamPut(stream.get(), samples.values.data(),
                       static_cast<int>(samples.values.size() * sizeof(std::int16_t)));
    SDL_AudioStreamFlush(stream.get());
    std::vector<Uint8> bytes(SDL_AudioStreamAvailable(stream.get()));
    SDL_AudioStreamGet(stream.get(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

}  // namespace

/// Decoded by us, because SDL_mixer's own loader holds the device's lock throughout, which would stall both
/// the sounds that play and the frame.
struct Mixer::Sound {
    explicit Sound(const ClipFile& clip)
        : bytes(toDeviceFormat(clip.decode())),
          chunk{.abuf = bytes.data(), .alen = static_cast<Uint32>(bytes.size()), .volume = MIX_MAX_VOLUME} {}

    std::vector<Uint8> bytes;
    Mix_Chunk chunk;
};

std::unique_ptr<Mixer> Mixer::open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
        Mix_AllocateChannels(kChannelCount);
        return std::unique_ptr<Mixer>(new Mixer);
    }
    debugLog("No sound device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(VoiceId voice, const ClipFile& clip, float volume, bool loop) {
    const int index = takeChannel();
    channels_[index] = {voice, loop, decodingOf(clip)};
    Mix_Volume(index, mixerVolume(volume));
    startWaiting();
}

void Mixer::setVoiceVolume(VoiceId voice, float volume) {
    if (const auto index = channelOf(voice)) Mix_Volume(*index, mixerVolume(volume));
}

void Mixer::stop(VoiceId voice) {
    if (const auto index = channelOf(voice)) {
        Mix_HaltChannel(*index);
        channels_[*index] = {};
    }
}

void Mixer::setVolume(float volume) {
    Mix_MasterVolume(mixerVolume(volume));
}

void Mixer::setPaused(bool paused) {
    paused_ = paused;
    (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
}

void Mixer::startWaiting() {
    if (paused_) return;
    for (int index = 0; index < kChannelCount; ++index) {
        auto& [voice, loops, awaited] = channels_[index];
        if (!awaited.valid() || awaited.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            continue;
        }
        Mix_PlayChannel(index, &awaited.get()->chunk, loops ? kForEver : 0);
        awaited = {};
    }
}

const Mixer::Decoding& Mixer::decodingOf(const ClipFile& clip) {
    Decoding& decoding = sounds_[&clip];
    if (!decoding.valid())
        decoding = std::async(std::launch::async, [&clip] { return std::make_shared<Sound>(clip); });
    return decoding;
}

std::optional<int> Mixer::channelOf(VoiceId voice) const {
    const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
    if (channel == channels_.end()) return std::nullopt;
    return static_cast<int>(channel - channels_.begin());
}

int Mixer::takeChannel() {
    for (int index = 0; index < kChannelCount; ++index) {
        if (!channels_[index].awaited.valid() && !Mix_Playing(index)) return index;
    }
    const auto claim = [](const Channel& channel) { return std::pair(channel.loops, channel.voice); };
    const int weakest = static_cast<int>(std::ranges::min_element(channels_, {}, claim) - channels_.begin());
    Mix_HaltChannel(weakest);
    return weakest;
}
