/*
 * Fades between two tunes by tweening the menu's volume and giving the battle's the rest. The
 * public switches record a flag and leave the target to `UpdateSound`, which weighs both flags.
 */
#include "core/scene/BackgroundAudioController.h"

#include "core/util/TweenAction.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace {

constexpr float kLoweredVolume = 0.3f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

BackgroundAudioController& BackgroundAudioController::i() {
    Init();
    return *instance_;
}

void BackgroundAudioController::Init() {
    if (instance_) return;
    Node& node = instantiate("Background Music", nullptr);
    world().keepAcrossScenes(node);
    instance_ = node.get<BackgroundAudioController>();
}

void BackgroundAudioController::EnableSound(bool flag) {
    Enable = flag;
    UpdateSound();
}

void BackgroundAudioController::VolumeDown(bool flag) {
    isVolumeDown = flag;
    UpdateSound();
}

void BackgroundAudioController::UpdateSound() {
    // A fade still running would go on writing volumes against the new one.
    if (fade_) fade_->remove();
    const float menuVolume = isVolumeDown ? kLoweredVolume : 1;
    // From the present volume to the target: lowered, the menu's tune goes to 0.3 and the battle's
    // to 0.7. With `Enable` false the target is 0, lowered or not.
    const Vec2 volumes{musicSource->volume, Enable ? menuVolume : 0};
    const auto apply = [this](float volume) { setMenuVolume(volume); };
    fade_ = TweenAction::addTweenAction(node(), apply, volumes, kFadeSeconds).ignoreTimeScale(true);
}

void BackgroundAudioController::setMenuVolume(float volume) {
    musicSource->volume = volume;
    gameplaySource->volume = 1 - volume;
}
