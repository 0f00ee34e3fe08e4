#pragma once

#include "content/arenas/Side.h"

class Node;
class StickmanUpdater;

namespace arena {

/// The ring in the bottom corner on that side, which fills as the skill charges for the fighters of the
/// holder and of its clones. A character without a skill gets none.
Node& skillIndicator(Node& parent, Side side, StickmanUpdater& holder);

}  // namespace arena
