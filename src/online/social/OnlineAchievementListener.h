#pragma once

#include "engine/scene/Component.h"

/// Earns the player the achievement of a top rank when the server rewards one. The first of a run outlives
/// its scene; any other destroys its node.
class OnlineAchievementListener : public Component {
private:
    void firstFrame() override;

    static inline Ref<OnlineAchievementListener> initialized;
};
