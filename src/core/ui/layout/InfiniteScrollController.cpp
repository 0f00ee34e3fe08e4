/*
 * Keeps the children circulating between two markers by shifting each one a whole lap, the
 * distance between the markers, when it leaves on either side.
 */
#include "core/ui/layout/InfiniteScrollController.h"

void InfiniteScrollController::firstFrame() {
    Childs_.clear();
    for (Node* child : node().children()) {
        if (child != ClampStart && child != ClampEnd) Childs_.emplace_back(child);
    }
    ClampStart->setWorldPosition(node().toWorld(node().rect().min));
    ClampEnd->setWorldPosition(node().toWorld(node().rect().max));
}

void InfiniteScrollController::update() {
    const float left = ClampStart->worldPosition().x;
    const float right = ClampEnd->worldPosition().x;
    const Vec2 lap{right - left, 0};
    for (Node* child : Childs_) {
        if (!child) continue;
        const float edge = child->worldRect().max.x;
        // With markers at 0 and 300, a right edge at -5 comes back at 295. An edge exactly on a
        // marker stays.
        if (edge < left) child->setWorldPosition(child->worldPosition() + lap);
        if (edge > right) child->setWorldPosition(child->worldPosition() - lap);
    }
}
