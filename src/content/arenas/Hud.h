#pragma once

#include "battle/modes/ScoreBarController.h"
#include "content/kit/Buttons.h"

namespace arena {

/// The banner that hangs from the middle of its parent's top edge. Its number jumps at each point.
kit::Widget<ScoreBarController> scoreBanner(Node& parent, std::string name = "Score",
                                            const kit::Words& title = "BattleScore");

/// The round button at the top right, which the back key presses too: to pause, or to leave.
kit::Widget<Button> cornerButton(Node& parent, std::string name, Sprite icon);

/// "CoinTake".
void buildCoinTake(Node& root);

}  // namespace arena
