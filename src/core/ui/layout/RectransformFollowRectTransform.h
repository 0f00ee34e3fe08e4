#pragma once

#include "engine/scene/Component.h"

/// Keeps its node at the place in the world, and at the size, of another.
class RectransformFollowRectTransform : public Component {
public:
    Ref<Node> destination;

private:
    void update() override {
        if (!destination) return;
        node().setWorldPosition(destination->worldPosition());
        node().setSize(destination->size());
    }
};
