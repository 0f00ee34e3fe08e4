#pragma once

#include "engine/scene/Component.h"

/// Notes the pose of a bone on a node. It moves nothing.
class HollinBoneFolower : public Component {
public:
    struct BonePose {
        std::string name;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    BonePose SkeletonBone;
};
