#pragma once

#include "content/fighters/Weapons.h"

namespace figure {

/// Puts the picture of a weapon in a skeleton's hands, and returns the missile's node.
Node& hold(Node& rig, const Weapon& weapon);

/// Puts a working weapon there: with its plain and its super arrow points, and dropped at death.
void arm(Node& rig, const Weapon& weapon);

}  // namespace figure
