#pragma once

#include <string_view>

#include "content/arenas/Side.h"

class ItemPanelButton;
class ItemPanelController;
class Node;

namespace arena {

/// The tray of items in the middle of the bottom edge, with the button that hides it. It serves the player of
/// the scene's `BattleSceneController`. An item may cost coins, so show the coin counter too.
ItemPanelButton& itemPanel(Node& interface, Side playerSide = Side::Left);

/// A second button for the panel's item of that name, right over the first while the panel is shown. The
/// parent must reach the bottom of the screen.
Node& itemButtonTwin(Node& parent, ItemPanelController& panel, std::string_view item, Side playerSide);

}  // namespace arena
