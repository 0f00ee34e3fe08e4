#pragma once

#include "engine/scene/Component.h"

/// The pickup that heals fully.
class HealthItemController : public Component {
public:
    /// True for the first owner only, who uses the pickup up.
    bool setOwner(Node& taker);
};
