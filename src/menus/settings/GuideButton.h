#pragma once

#include "engine/scene/Component.h"

/// The button that replays the battle's tutorials.
class GuideButton : public Component {
public:
    /// The tutorials teach the bow from the left side, so both become the player's settings.
    void startGuide();
};
