/*
 * Lays a row of dots along a launch's path, using the same motion formula as
 * `ArrowController::shot()`. The row is kept between previews and rebuilt only when `numberOfDot`
 * has changed.
 */
#include "battle/weapons/BowGuideController.h"

#include "battle/weapons/ArrowController.h"
#include "engine/draw/Graphic.h"

void BowGuideController::preview(Vec2 v, Vec2 a, Color color) {
    node().setActive(true);
    const Vec2 start = node().worldPosition();
    const std::vector<Ref<Node>>& row = dots();
    for (int i = 0; i < numberOfDot; ++i) {
        // Five dots over 2 seconds stand at 0, 0.5, 1, 1.5 and 2. A single dot would make this 0 /
        // 0.
        const float along = static_cast<float>(i) / static_cast<float>(numberOfDot - 1);
        Node& dot = *row[i];
        dot.setWorldPosition(
            ArrowController::getPositionAfterTime(start, v, a, along * previewTime).position);
        dot.setScale(scaleCurve.evaluate(along));
        dot.findBelow<Graphic>()->color = color.withAlpha(color.a * colorCurve.evaluate(along));
    }
}

const std::vector<Ref<Node>>& BowGuideController::dots() {
    if (std::ssize(dots_) == numberOfDot) return dots_;
    for (Node* stale : std::exchange(dots_, {})) stale->destroy();
    for (int i = 0; i < numberOfDot; ++i)
        dots_.emplace_back(instantiate(*dotPrefab, node()))->setActive(true);
    return dots_;
}
