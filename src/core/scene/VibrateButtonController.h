#pragma once

#include "engine/scene/Component.h"

/// The vibration switch. Of its children "ON" and "OFF" it shows the one that tells the setting.
class VibrateButtonController : public Component {
public:
    /// Vibrates the device once, unless the player has switched that off.
    static void Vibrate();

    void SetVibrate(bool flag);
    void UpdateUI();

private:
    void whenEnabled() override { UpdateUI(); }
};
