#pragma once

#include "battle/modes/ScoreBarController.h"
#include "content/kit/Popups.h"

class CountdownController;

namespace arena {

/// What hangs from the middle of its parent's top edge, with an empty "Value" below its title.
Node& banner(Node& parent, std::string name, const kit::Words& title);
/// Such a banner, whose number jumps at each point.
kit::Widget<ScoreBarController> scoreBanner(Node& parent, std::string name = "Score",
                                            const kit::Words& title = "BattleScore");

/// Makes the text of that node a match's clock, which reddens and ticks as it runs out.
CountdownController& countdown(Node& text, float seconds);

/// To pause, or to leave.
using kit::cornerButton;

/// "CoinTake".
void buildCoinTake(Node& root);

}  // namespace arena
