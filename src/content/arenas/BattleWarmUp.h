#pragma once

class WarmUp;

namespace arena {

/// Warms up what a battle may show besides what it starts with: every fighter that may come on, with its
/// weapon, missiles and knocked-out face, and every effect, skill and airdrop.
void warmUpBattle(WarmUp& warmUp);

}  // namespace arena
