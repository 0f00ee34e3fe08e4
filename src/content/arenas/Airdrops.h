#pragma once

#include "content/arenas/Side.h"

class ItemSpawnController;
class Node;

namespace arena {

/// The templates of what comes down on a parachute. The rules know each by a word in its name.
namespace drops {
constexpr char kHealth[] = "HealthPickup";
constexpr char kSuperArrow[] = "SuperArrowPickup";
constexpr char kShield[] = "ShieldPickup";
constexpr char kFreeze[] = "FreezePickup";
constexpr char kVideo[] = "VideoPickup";
constexpr char kBomb[] = "Boom";
}  // namespace drops

void registerAirdrops();

/// Lets pickups and bombs fall from the top of the screen. Returns the spawner of the video pickup, which
/// drops only when it is asked to.
ItemSpawnController& airdrops(Node& world, Side playerSide);

}  // namespace arena
