#include "engine/audio/AudioSource.h"

void AudioSource::play() {
    stop();
    if (!canSound()) return;
    playback_.voice = audio().play(clip, volume, loop);
    playback_.loops = loop;
}

void AudioSource::stop() {
    audio().stop(std::exchange(playback_.voice, 0));
}

bool AudioSource::isPlaying() const {
    return audio().isPlaying(playback_.voice);
}

void AudioSource::rewind() {
    if (isPlaying()) play();
}

void AudioSource::playOneShot(AudioClip oneShot, float volumeScale) {
    if (canSound()) audio().play(oneShot, volume * volumeScale);
}

// Not `isLive`: a neighbour may play through this source in its creation step, before the source has had its
// own.
bool AudioSource::canSound() const {
    return isEnabled() && node().isActiveInTree();
}

void AudioSource::whenEnabled() {
    if (playOnCreate) play();
}

void AudioSource::whenDisabled() {
    if (playback_.loops) stop();
}

void AudioSource::lateUpdate() {
    audio().setVoiceVolume(playback_.voice, volume);
}
