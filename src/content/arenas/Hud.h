#pragma once

#include "battle/modes/ScoreBarController.h"
#include "content/kit/Popups.h"

namespace arena {

/// The banner that hangs from the middle of its parent's top edge. Its number jumps at each point.
kit::Widget<ScoreBarController> scoreBanner(Node& parent, std::string name = "Score",
                                            const kit::Words& title = "BattleScore");

/// To pause, or to leave.
using kit::cornerButton;

/// "CoinTake".
void buildCoinTake(Node& root);

}  // namespace arena
