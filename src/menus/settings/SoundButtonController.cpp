/*
 * Keeps the stored sound setting and the listener's volume equal by passing both reads and writes
 * through applyToListener(). A click flips the stored value and redraws the picture. Creating a
 * button already reads the setting, so that alone brings the volume into line.
 */
#include "menus/settings/SoundButtonController.h"

#include "core/prefs/GamePreference.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Image.h"
#include "engine/ui/Button.h"

namespace {

GameBooleanPreference sound() {
    return {SoundButtonController::soundKey, true};
}

bool applyToListener(bool enabled) {
    audio().setVolume(enabled ? 1 : 0);
    return enabled;
}

}  // namespace

bool SoundButtonController::isSoundEnable() {
    return applyToListener(sound().getValue());
}

void SoundButtonController::enableSound(bool enable) {
    sound().setValue(applyToListener(enable));
}

void SoundButtonController::clicked() {
    enableSound(!isSoundEnable());
    refresh();
}

void SoundButtonController::whenCreated() {
    // Has to precede refresh(), which draws on this image.
    if (!buttonImage) buttonImage = get<Image>();
    get<Button>().onClick.add(*this, &SoundButtonController::clicked);
    refresh();
}

void SoundButtonController::refresh() {
    buttonImage->sprite = isSoundEnable() ? soundOn : soundOff;
}
