#pragma once

#include "content/kit/Labels.h"
#include "menus/shop/CharacterFacts.h"

/// Each character's two templates: its "… Animation Image", with the feet on the origin, and its "Online
/// Avatar …", a bust of `kAvatarSize` around the origin.
void registerCharacterPictures();

constexpr Vec2 kAvatarSize{72, 60};

/// The colour of the window in which the character of that index is shown.
Color skyOf(int character);

/// A capsule with a heart, the title if there is one, and the health in per cent, which it enters in `facts`.
Node& addHealthLine(Node& parent, CharacterFacts& facts, const kit::Words& title, float size);

/// Fills `area` with a well that holds the health over the skill.
CharacterFacts addCharacterFacts(Node& area);
