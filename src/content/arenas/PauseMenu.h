#pragma once

#include "content/kit/Stage.h"

class BattleSceneController;

namespace arena {

/// The pause button and its menu: resume, replay, home, the sound and the player's side.
void pauseMenu(const kit::Stage& stage, BattleSceneController& scene);

}  // namespace arena
