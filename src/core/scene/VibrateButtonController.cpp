/*
 * Ties the stored vibration setting to the device and the switch; `SetVibrate` stores first
 * because `UpdateUI` reads the setting back.
 */
#include "core/scene/VibrateButtonController.h"

#include "core/prefs/VibratePref.h"
#include "engine/platform/Device.h"

void VibrateButtonController::Vibrate() {
    if (VibratePref::IsVibrate()) device().vibrate();
}

void VibrateButtonController::SetVibrate(bool flag) {
    VibratePref::SetVibrate(flag);
    UpdateUI();
}

void VibrateButtonController::UpdateUI() {
    const bool on = VibratePref::IsVibrate();
    node().child("ON").setActive(on);
    node().child("OFF").setActive(!on);
}
