#pragma once

#include "engine/scene/Component.h"

/// Lets a button or the end of an animation destroy this node.
class Destroyer : public Component {
public:
    void destroy() { node().destroy(); }
};
