#pragma once

#include <functional>

#include "engine/scene/Component.h"

class PlayButtonGuideController;

/// Shows a new player where to begin, on every visit until they have followed it once.
class StartMenuGuideController : public Component {
public:
    Ref<PlayButtonGuideController> playButtonGuide;

    void startPlayButtonGuide(std::function<void()> onComplete = {});

private:
    void firstFrame() override { start(guideNewPlayer()); }

    Routine guideNewPlayer();
};
