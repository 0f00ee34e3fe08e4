#pragma once

#include "engine/scene/Component.h"

/// A pickup that belongs to whoever takes it first.
class ItemInterface : public Component {
public:
    Ref<Node> owner;

    /// False when it has an owner already.
    virtual bool setOwner(Node& taker) {
        if (owner) return false;
        owner = taker;
        return true;
    }
};
