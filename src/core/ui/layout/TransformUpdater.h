#pragma once

#include "engine/scene/Component.h"

/// As it is created, puts a copy of `prefab` in its node's place, under its node's name.
class TransformUpdater : public Component {
public:
    Ref<Node> prefab;
    /// The node stays instead, and gets the copy as a child at its origin.
    bool UpdateAsChild = false;
    /// A copy that replaces the node takes its scale.
    bool UpdateScale = false;

private:
    void whenCreated() override {
        Node& copy = instantiate(*prefab, UpdateAsChild ? &node() : node().parent());
        copy.name = node().name;
        copy.setPosition(UpdateAsChild ? Vec2{} : node().position());
        if (UpdateAsChild) return remove();

        if (UpdateScale) copy.setScale(node().scale());
        copy.setSiblingIndex(node().siblingIndex());
        node().destroy();
    }
};
