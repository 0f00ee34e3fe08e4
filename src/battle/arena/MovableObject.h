#pragma once

#include "engine/animation/Tween.h"

/// From its first frame on, takes its node to the first point of a path and then along it.
class MovableObject : public Component {
public:
    /// Units a second.
    float speed = 0;
    /// The node whose children are the points.
    Ref<Node> points;
    LoopType loopType = LoopType::loop;

    /// Leaves the node where it is, and removes this component.
    void stopMove();

private:
    void firstFrame() override;
    void move();
};
