#pragma once

#include "content/fighters/Weapons.h"

namespace figure {

/// The template of what the weapon shoots, with an `ArrowController`. Its origin is the missile's tip.
Node& missileTemplate(const Weapon& weapon, bool super);

/// Adds the child "Picture", with the missile's centre on the parent's origin.
Node& addMissilePicture(Node& parent, const Missile& missile, bool super);

/// The golden light behind a powered-up missile.
void addSuperGlow(Node& parent);

}  // namespace figure
