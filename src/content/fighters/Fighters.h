#pragma once

#include "content/fighters/Characters.h"

class QuiverlingCharacter;

namespace figure {

/// A fighter for every weapon and every character, and the effects that fighters spawn.
void registerFighters();

/// Makes `root` an undressed fighter that carries the weapon. Its rig is the child `bones::kRigRoot`.
QuiverlingCharacter& buildFighter(Node& root, const Weapon& weapon);

/// Makes `root` the template from which fighters are dressed as the character.
void buildCharacter(Node& root, const Character& character);

}  // namespace figure
