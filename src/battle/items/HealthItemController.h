#pragma once

#include "engine/scene/Component.h"

/// The pickup that heals fully.
class HealthItemController : public Component {
public:
    Ref<Node> owner;

    /// True for the first owner only, who uses the pickup up.
    bool setOwner(Node& taker) {
        if (owner) return false;
        owner = taker;
        node().destroy();
        return true;
    }
};
