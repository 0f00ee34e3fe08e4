/*
 * Moves a node by two tweens in turn: a straight one to the first point, then the path itself.
 */
#include "battle/arena/MovableObject.h"

void MovableObject::stopMove() {
    tween::stopAll(node());
    remove();
}

void MovableObject::firstFrame() {
    // The tween belongs to the node and may finish after this component is gone.
    const auto arrive = [self = Ref(this)] {
        if (self) self->move();
    };
    tween::moveTo(node(), points->child(0).worldPosition(), {.speed = speed, .onComplete = arrive});
}

// Takes the points' places once, on arrival.
void MovableObject::move() {
    std::vector<Vec2> path;
    for (const Node* point : points->children()) path.push_back(point->worldPosition());
    tween::path(node(), path, {.speed = speed, .loop = loopType});
}
