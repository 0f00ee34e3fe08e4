#pragma once

#include "engine/scene/Node.h"

class OnlineInitializeUIController;
class OnlineSelectModeController;

/// The views of the lobby. Each starts out inactive, and is shown by the rules when its turn comes.
namespace lobby {

/// Connecting, the name, logging in, and the two ways in which that can fail. Returns the first of them.
OnlineInitializeUIController& addEntranceViews(Node& area);

/// The choice of the mode and, in the same place after it, that of the stake.
OnlineSelectModeController& addMatchChoice(Node& area, Node& popups);

/// Today's and yesterday's best, and what the top ranks earn.
Node& addRanking(Node& parent, Vec2 size);

Node& addRecord(Node& parent, Vec2 size);

}  // namespace lobby
