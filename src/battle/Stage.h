#pragma once

#include "engine/ui/Canvas.h"

/// The parent for whatever comes loose from `node`, be it an arrow, a coin or a ragdoll: the nearest canvas.
/// Without one it is null, the top of the scene.
inline Node* stageOf(const Node& node) {
    const Canvas* canvas = node.findAbove<Canvas>();
    return canvas ? &canvas->node() : nullptr;
}

/// The middle of the node's rectangle, in the world.
inline Vec2 centerOf(const Node& node) {
    return node.toWorld(node.rect().center());
}

/// Moves the node so that the middle of its rectangle lies on a point of the world.
inline void centerOn(Node& node, Vec2 point) {
    node.setWorldPosition(point - node.toWorldVector(node.rect().center()));
}
