#pragma once

#include "battle/modes/ScoreBarController.h"
#include "content/kit/Popups.h"

namespace arena {

/// What hangs from the middle of its parent's top edge, with an empty "Value" below its title.
Node& banner(Node& parent, std::string name, const kit::Words& title);
/// Such a banner, whose number jumps at each point.
kit::Widget<ScoreBarController> scoreBanner(Node& parent, std::string name = "Score",
                                            const kit::Words& title = "BattleScore");

/// To pause, or to leave.
using kit::cornerButton;

/// "CoinTake".
void buildCoinTake(Node& root);

}  // namespace arena
