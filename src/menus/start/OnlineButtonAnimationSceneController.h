#pragma once

#include <vector>

#include "engine/scene/Component.h"

class OnlineButtonAnimationController;

/// The little stage on the online button: it sends figures out one after another, from alternating sides.
class OnlineButtonAnimationSceneController : public Component {
public:
    using Figures = std::vector<Ref<OnlineButtonAnimationController>>;

    /// These come first, each once from either side.
    Figures StartAnimation;
    /// Then these are drawn at random. Without any, the show ends there.
    Figures RandomAnimation;

private:
    void firstFrame() override { start(sendFigures()); }

    Routine sendFigures();
};
