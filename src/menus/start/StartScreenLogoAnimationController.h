#pragma once

#include <string>

#include "engine/animation/SkeletonAnimator.h"

/// Plays the title's opening once, and then its loop.
class StartScreenLogoAnimationController : public Component {
public:
    std::string StartKey;
    std::string LoopKey;
    Ref<SkeletonAnimator> anim;

private:
    void firstFrame() override {
        anim->setAnimation(0, StartKey, true);
        anim->queueAnimation(0, LoopKey, true);
    }
};
