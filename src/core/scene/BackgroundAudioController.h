#pragma once

#include "engine/audio/AudioSource.h"

class TweenAction;

/// The music, kept across scenes. The menu's tune and the battle's both play all the time, and their volumes
/// always add up to 1.
class BackgroundAudioController : public Component {
public:
    Ref<AudioSource> musicSource;
    Ref<AudioSource> gameplaySource;

    /// Made on first use, from the template "Background Music".
    static BackgroundAudioController& i();
    static void Init();

    /// Fades to the menu's tune (true) or to the battle's (false).
    void EnableSound(bool flag);
    /// Lowers the menu's tune, to make room for a fanfare.
    void VolumeDown(bool flag);

private:
    void UpdateSound();
    void setMenuVolume(float volume);

    static inline Ref<BackgroundAudioController> instance_;

    bool Enable = true;
    bool isVolumeDown = false;
    Ref<TweenAction> fade_;
};
