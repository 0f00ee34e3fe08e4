#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

/// The sound setting, and a button that toggles it and shows it as its node's picture.
class SoundButtonController : public Component {
public:
    static constexpr char soundKey[] = "sound";

    /// Also applies the stored setting to the listener's volume.
    static bool isSoundEnable();
    static void enableSound(bool enable);

    Sprite soundOn;
    Sprite soundOff;

    void clicked();

private:
    void whenCreated() override;
    void refresh();
};
