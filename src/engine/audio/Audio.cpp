/*
 * Keeps its own list of voices with the seconds each has left, and passes changes on to a mixer
 * where there is one. `play` adds a voice, and `advance` counts it down and drops it, so
 * `isPlaying` needs no mixer to answer.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Mixer.h"

namespace {

constexpr std::size_t kPlayedKept = 512;
constexpr float kEndless = std::numeric_limits<float>::infinity();

}  // namespace

Audio::Audio(bool audible, std::optional<std::size_t> decodedBudget)
    : mixer_(audible ? Mixer::open(&Mixer::readFile, decodedBudget.value_or(Mixer::kDecodedBudget))
                     : nullptr) {}

Audio::~Audio() = default;

void Audio::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (mixer_) mixer_->setVolume(volume_);
}

void Audio::setPaused(bool paused) {
    paused_ = paused;
    if (mixer_) mixer_->setPaused(paused);
}

VoiceId Audio::play(AudioClip clip, float volume, bool loop) {
    // Short sounds that were kept for the end of a pause would all burst out at once.
    if (!clip || (paused_ && !loop)) return 0;
    if (played_.size() == kPlayedKept) played_.erase(played_.begin());
    played_.push_back(clip.name());
    // Counting up before use keeps 0 free for "no voice". Infinity stays infinite whatever is
    // taken off it, so a loop ends only by `stop`.
    voices_.push_back({++lastVoice_, volume, loop ? kEndless : clip.length()});
    if (mixer_) mixer_->play(lastVoice_, *clip.file(), volume, loop);
    return lastVoice_;
}

bool Audio::isPlaying(VoiceId voice) const {
    return std::ranges::find(voices_, voice, &Voice::id) != voices_.end();
}

void Audio::setVoiceVolume(VoiceId voice, float volume) {
    const auto playing = std::ranges::find(voices_, voice, &Voice::id);
    // `AudioSource` calls this in each late update, so an unchanged volume ends here and does not
    // trouble the mixer.
    if (playing == voices_.end() || playing->volume == volume) return;
    playing->volume = volume;
    if (mixer_) mixer_->setVoiceVolume(voice, volume);
}

void Audio::stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& playing) { return playing.id == voice; });
    // The mixer is told even when the list has dropped the voice already, since that end was only
    // reckoned.
    if (mixer_ && voice != 0) mixer_->stop(voice);
}

std::size_t Audio::decodedBytes() const {
    return mixer_ ? mixer_->decodedBytes() : 0;
}

void Audio::advance(float realSeconds) {
    // A voice with 0.4 s left when the pause begins still has 0.4 s after it.
    if (paused_) return;
    for (Voice& voice : voices_) voice.secondsLeft -= realSeconds;
    std::erase_if(voices_, [](const Voice& voice) { return voice.secondsLeft <= 0; });
    if (mixer_) mixer_->startWaiting();
}
