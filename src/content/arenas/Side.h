#pragma once

#include "engine/math/Vec2.h"

namespace arena {

/// The half of the screen in which a player stands.
enum class Side { Left, Right };

/// Arenas are laid out for a player on the left; this gives the same place for a player on `side`.
constexpr Vec2 onSide(Side side, Vec2 place) {
    return {side == Side::Left ? place.x : -place.x, place.y};
}

}  // namespace arena
