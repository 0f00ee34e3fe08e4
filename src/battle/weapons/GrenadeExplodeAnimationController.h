#pragma once

#include "battle/weapons/ExplodeBehavior.h"
#include "core/ui/effects/BottleBreakAnimationController.h"

/// Shows a grenade for the length of its shot, and then its explosion.
class GrenadeExplodeAnimationController : public BreakingShotController<ExplodeBehavior> {};
