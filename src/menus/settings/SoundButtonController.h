#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// The sound setting, and a button that toggles it and shows it as a picture.
class SoundButtonController : public Component {
public:
    static constexpr char soundKey[] = "sound";

    /// Also applies the stored setting to the listener's volume.
    static bool isSoundEnable();
    static void enableSound(bool enable);

    Sprite soundOn;
    Sprite soundOff;
    /// When unset, the picture of its own node.
    Ref<Image> buttonImage;

    void clicked();

private:
    void whenCreated() override;
    void refresh();
};
