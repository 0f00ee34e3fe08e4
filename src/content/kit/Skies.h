#pragma once

#include "engine/math/Color.h"

/// For the windows in which cards show their pictures.
constexpr Color kBlueSky = Color::hex(0x8FD6FF);
constexpr Color kGreenSky = Color::hex(0x9BE8C0);
constexpr Color kVioletSky = Color::hex(0xC9A8FF);
constexpr Color kCoralSky = Color::hex(0xFFAB8C);
