#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

/// Each character's two templates: its "… Animation Image", with the feet on the origin, and its "Online
/// Avatar …", a bust of `kAvatarSize` around the origin.
void registerPortraits();

constexpr Vec2 kAvatarSize{72, 60};

/// The colour of the window in which the character of that index is shown.
Color skyOf(int character);
