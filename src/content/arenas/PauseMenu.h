#pragma once

#include "content/kit/Stage.h"

class BattleSceneController;
class TwoPlayerController;

namespace arena {

/// The pause button and its menu: resume, replay, home, the sound and the player's side.
void pauseMenu(const kit::Stage& stage, BattleSceneController& scene);
/// The same without a side to choose.
void pauseMenu(const kit::Stage& stage, TwoPlayerController& scene);

}  // namespace arena
