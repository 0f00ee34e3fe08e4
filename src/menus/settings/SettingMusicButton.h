/*
 * Shows the stored sound setting as one of two buttons and hands changes to SoundButtonController,
 * which keeps the setting and the volume together.
 */
#pragma once

#include "menus/settings/SoundButtonController.h"
#include "menus/settings/TwoButtonSwitch.h"

/// The sound switch, with the buttons "ON" and "OFF".
class SettingMusicButton : public TwoButtonSwitch {
public:
    SettingMusicButton() : TwoButtonSwitch("ON", "OFF") {}

    void enableSound(bool enable) {
        SoundButtonController::enableSound(enable);
        refresh();
    }

private:
    bool isOn() const override { return SoundButtonController::isSoundEnable(); }
    void turn(bool on) override { enableSound(on); }
};
