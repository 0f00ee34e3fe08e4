#pragma once

#include "engine/scene/Node.h"

class OnlineTopPlayerItemController;
class TopYesterdayItemController;
class Text;

/// The rows of the ranking's three pages. Each hangs from the top of its parent.
namespace lobby {

constexpr float kRowPitch = 38;

/// The template of a row of today's list, the player's own or another's.
OnlineTopPlayerItemController& addTodayRow(Node& list, bool own);

// For the five top places, counted from 0.

TopYesterdayItemController& addYesterdayRow(Node& page, int place);
/// Returns the text that names the reward.
Text& addRewardRow(Node& page, int place);

}  // namespace lobby
