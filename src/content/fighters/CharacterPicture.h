#pragma once

#include <optional>

#include "engine/animation/SkeletonAnimator.h"

namespace figure {

/// Adds the child "Figure": the character of that catalogue index, without physics, 85 to 110 tall, facing
/// right with its feet on the origin. It holds the weapon of that index, or else a prop of its own. It moves
/// in real time, starts with the looped "iddle", and has "skill" to play once.
SkeletonAnimator& characterPicture(Node& parent, int character, std::optional<int> weapon = {});

}  // namespace figure
