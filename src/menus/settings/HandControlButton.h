#pragma once

#include "engine/scene/Component.h"

/// Chooses the side on which the player's fighter stands. Of its children "LeftHand" and "RightHand" it shows
/// the one that tells the setting.
class HandControlButton : public Component {
public:
    void setLeftHand(bool isLeftHand);

private:
    void firstFrame() override { refresh(); }

    void refresh();
};
