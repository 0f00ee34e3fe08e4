#pragma once

#include "engine/physics/Physics.h"

/// Pushes its node out of the solid colliders that its own overlaps, and shows and logs each push.
class DistanceTest : public Component {
private:
    void firstFrame() override;
    void update() override;

    LayerMask mask_ = kAllLayers;
};
