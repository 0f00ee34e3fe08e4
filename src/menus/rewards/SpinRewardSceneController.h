#pragma once

#include "core/scene/SceneManager.h"
#include "engine/scene/Component.h"

/// The way out of the lucky wheel's scene.
class SpinRewardSceneController : public Component {
public:
    void backButton() { SceneManager::startMenu(); }
};
