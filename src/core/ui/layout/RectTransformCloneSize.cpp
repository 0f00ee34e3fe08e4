/*
 * Copies the size of the `follow` node, and optionally its position, whenever that node reports a
 * change of dimensions. With `alwaysFocusPosition` the position is also copied on every update.
 */
#include "core/ui/layout/RectTransformCloneSize.h"

#include "core/ui/layout/RectTransformDimensionsCallback.h"

void RectTransformCloneSize::whenCreated() {
    auto& callback = follow->findOrAdd<RectTransformDimensionsCallback>();
    callback.onDimensionChanged.add(*this, &RectTransformCloneSize::fitTo);
}

void RectTransformCloneSize::update() {
    if (follow && applyPositon && alwaysFocusPosition) node().setWorldPosition(follow->worldPosition());
}

void RectTransformCloneSize::fitTo(const Node& followed) const {
    const bool fits[] = {FitWidth, FitHeight};
    Vec2 size = node().size();
    Vec2 position = node().worldPosition();
    for (const int axis : {0, 1}) {
        // Unless `smaller` is set an axis only grows: at width 200, a followed width of 150 leaves
        // size and position on that axis alone, while 250 replaces both.
        if (!fits[axis] || (!smaller && size[axis] >= followed.size()[axis])) continue;
        size[axis] = followed.size()[axis];
        position[axis] = followed.worldPosition()[axis];
    }
    node().setSize(size);
    if (applyPositon) node().setWorldPosition(position);
}
