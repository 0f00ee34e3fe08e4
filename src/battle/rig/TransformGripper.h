#pragma once

#include "engine/scene/Component.h"

/// Keeps another node where the animation has put this one.
class TransformGripper : public Component {
public:
    Ref<Node> gripable;

private:
    void lateUpdate() override {
        if (gripable) gripable->setWorldPosition(node().worldPosition());
    }
};
