#pragma once

#include "engine/scene/Component.h"

/// Moves its node along a path of points.
class MovableObject : public Component {};
