#pragma once

#include "content/kit/Stage.h"

namespace arena {

/// What every battle starts with: the kit's stage, which warms up what the battle may show besides what it
/// starts with: every fighter that may come on, with its weapon, missiles and knocked-out face, and every
/// effect, skill and airdrop.
kit::Stage battleStage(Node& root);

}  // namespace arena
