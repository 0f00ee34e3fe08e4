#pragma once

#include <box2d/box2d.h>

#include "engine/math/Vec2.h"

/// Box2D is tuned for things of about a metre. Torque and inertia scale with the square.
constexpr float kUnitsPerMetre = 32;
constexpr float kUnitsPerSquareMetre = kUnitsPerMetre * kUnitsPerMetre;

inline b2Vec2 toMetres(Vec2 units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

inline Vec2 toUnits(b2Vec2 metres) {
    return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre};
}
