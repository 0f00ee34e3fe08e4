#pragma once

#include "engine/scene/Component.h"

/// The button that opens the achievements. Its child "HighLight" shows while a reward is waiting.
class AchievementButtonController : public Component {
public:
    /// Refreshes every such button of the scene.
    static void UpdateButton();

    void showAchievement();
    void UpdateContent();

private:
    void whenEnabled() override { UpdateContent(); }
};
