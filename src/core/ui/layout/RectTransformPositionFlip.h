#pragma once

#include "engine/scene/Component.h"

/// Moves nodes to the other side of their parents, left to right, without mirroring what they show.
class RectTransformPositionFlip : public Component {
public:
    std::vector<Ref<Node>> rectTransforms;

    void flipAllRectTransforms() const {
        for (Node* node : rectTransforms) {
            if (node) flipPosition(*node);
        }
    }

    static void flipPosition(Node& node) {
        const auto flipped = [](Vec2 fraction) { return Vec2{1 - fraction.x, fraction.y}; };
        const Vec2 size = node.size();
        node.setAnchors(flipped(node.anchorMin()), flipped(node.anchorMax()));
        node.setPivot(flipped(node.pivot()));
        node.setSize(size);
        node.setAnchoredPosition(node.anchoredPosition() * Vec2{-1, 1});
    }
};
