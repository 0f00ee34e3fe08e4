#pragma once

#include <optional>

#include "engine/ui/Canvas.h"

/// Whenever its node has moved or changed its size, gives other canvases the same scale, size and place in
/// the world, and shows them.
class CanvasWorldSpaceScaler : public Component {
public:
    std::vector<Ref<Canvas>> canvas;

private:
    void update() override {
        if (std::exchange(lastArea_, node().worldRect()) == node().worldRect()) return;
        for (const Canvas* other : canvas) {
            if (other) match(other->node());
        }
    }

    void match(Node& other) const {
        other.setScale(node().scale());
        other.setSize(node().size());
        other.setWorldPosition(node().worldPosition());
        other.setActive(true);
    }

    std::optional<Rect> lastArea_;
};
