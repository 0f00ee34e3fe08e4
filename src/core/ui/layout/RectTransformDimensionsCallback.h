#pragma once

#include "engine/scene/Component.h"

/// Tells other nodes when its node's rectangle has changed its size.
class RectTransformDimensionsCallback : public Component {
public:
    Event<Node&> onDimensionChanged;

private:
    void whenResized() override { onDimensionChanged(node()); }
};
