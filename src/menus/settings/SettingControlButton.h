#pragma once

#include "core/prefs/GamePref.h"
#include "core/scene/SceneManager.h"
#include "menus/settings/TwoButtonSwitch.h"

/// The switch for the side that the player's fighter stands on, with the buttons "HandLeft" and "HandRight".
class SettingControlButton : public TwoButtonSwitch {
public:
    SettingControlButton() : TwoButtonSwitch("HandLeft", "HandRight") {}

    /// For a panel over the battle: when it closes with the side changed, the match starts anew on that side.
    bool resetScene = false;

    void setLeftHand(bool isLeftHand) {
        hasChanged ^= isLeftHand != isOn();
        GamePref::setLeftHand(isLeftHand);
        refresh();
    }

private:
    bool isOn() const override { return GamePref::isLeftHand(); }
    void turn(bool on) override { setLeftHand(on); }

    void whenDisabled() override {
        if (std::exchange(hasChanged, false) && resetScene) SceneManager::playingScene();
    }

    /// Switching there and back is no change, and costs no match.
    bool hasChanged = false;
};
