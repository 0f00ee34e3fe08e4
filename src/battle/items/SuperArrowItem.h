#pragma once

#include "engine/scene/Component.h"

/// Marks the pickup that gives a super arrow.
class SuperArrowItem : public Component {};
