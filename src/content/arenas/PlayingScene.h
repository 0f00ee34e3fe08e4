#pragma once

#include "content/arenas/Side.h"

class Node;

/// The single-player match, with the player on that side.
void buildPlayingScene(Node& root, arena::Side side);
