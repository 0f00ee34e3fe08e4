#pragma once

#include <optional>

#include "engine/ui/Canvas.h"

/// Whenever its node has moved or changed its size, gives other canvases the same scale, size and place in
/// the world, and shows them.
class CanvasWorldSpaceScaler : public Component {
public:
    std::vector<Ref<Canvas>> canvas;

    static bool isEqual(Vec2 a, Vec2 b) { return a == b; }

private:
    void update() override {
        if (std::exchange(lastArea_, node().worldRect()) == node().worldRect()) return;
        for (const Canvas* other : canvas) {
            if (other) match(other->node());
        }
    }

    void match(Node& other) const {
        if (!isEqual(other.scale(), node().scale())) other.setScale(node().scale());
        if (!isEqual(other.size(), node().size())) other.setSize(node().size());
        if (!isEqual(other.worldPosition(), node().worldPosition()))
            other.setWorldPosition(node().worldPosition());
        other.setActive(true);
    }

    std::optional<Rect> lastArea_;
};
