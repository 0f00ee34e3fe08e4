#pragma once

#include "core/util/UniGOFunc.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

/// Lets a developer take its node by a collider and drag it about.
class Draggable : public Component {
private:
    void whenEnabled() override { held_ = false; }

    void update() override {
        const Vec2 pointer = input().pointerPosition();
        if (input().pointerWentDown()) held_ = UniGOFunc::isColliderOverlapPoint(node(), pointer);
        if (input().pointerWentUp()) held_ = false;
        if (held_) node().setWorldPosition(pointer);
    }

    bool held_ = false;
};
