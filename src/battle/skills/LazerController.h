#pragma once

#include "engine/effects/Line.h"
#include "engine/scene/Component.h"

/// Draws a beam between two nodes, which it turns to face each other.
class LazerController : public Component {
public:
    /// The line's sprite streams towards the end: repeats a second, and the length of one.
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;

    Ref<Node> LazerStart;
    Ref<Node> LazerEnd;
    Ref<Line> LazerLine;

private:
    void lateUpdate() override;
};
