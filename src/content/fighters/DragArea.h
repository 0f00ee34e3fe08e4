#pragma once

#include "battle/fighter/DragConsoleController.h"

namespace figure {

/// Adds the area in which the player aims, with its pointers and its line, wired to touches. It fills its
/// parent until it is placed.
DragConsoleController& dragArea(Node& parent, StickmanUpdater& holder);

}  // namespace figure
