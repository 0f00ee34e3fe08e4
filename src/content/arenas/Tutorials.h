#pragma once

#include "content/arenas/Side.h"

class DragConsoleController;
class ItemPanelButton;
class Node;

namespace arena {

/// The three tutorials with their hints. Two of them shut off what is on the interface by now, so add the
/// pause button afterwards. `drag` is that of the player's template.
void tutorials(Node& interface, DragConsoleController& drag, ItemPanelButton& items, Side playerSide);

}  // namespace arena
