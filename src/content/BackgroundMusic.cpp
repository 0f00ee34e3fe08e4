/*
 * Puts two audio sources on the root and hands both to the controller beside them.
 */
#include "content/BackgroundMusic.h"

#include "core/scene/BackgroundAudioController.h"

namespace {

AudioSource& addTune(Node& root, AudioClip clip, float volume) {
    auto& source = root.add<AudioSource>(clip);
    source.volume = volume;
    source.loop = true;
    source.playOnCreate = true;
    return source;
}

}  // namespace

void buildBackgroundMusic(Node& root) {
    auto& music = root.add<BackgroundAudioController>();
    music.musicSource = addTune(root, "music-menu", 1);
    // Silent, not stopped: both tunes play from creation, so changing the volumes is enough to
    // swap them.
    music.gameplaySource = addTune(root, "music-battle", 0);
}
