#pragma once

#include "engine/scene/Component.h"

enum class Axis { Horizontal, Vertical };

/// Lines up its node's active children by their rectangles, left to right or top to bottom.
class Stack : public Component {
public:
    explicit Stack(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

    Axis axis;
    float spacing;
    /// Kept free at both ends of the line.
    float padding = 0;
    /// Where the line sits in the node's rectangle, as an anchor.
    Vec2 align = anchor::kCenter;
    /// Keeps the node as long as its line.
    bool fitsLength = false;

    /// Runs before every drawing; call it to measure a change before then.
    void arrange() override;
};
