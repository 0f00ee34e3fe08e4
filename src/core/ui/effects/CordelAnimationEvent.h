#pragma once

#include "engine/animation/SkeletonAnimator.h"

/// Passes on the notices of a skeleton, whichever track they come from, and chooses its clock.
class CordelAnimationEvent : public Component {
public:
    Ref<SkeletonAnimator> Anim;
    Event<> OnAnimationStart;
    Event<> OnAnimationComplete;
    Event<> OnAnimationFinish;
    /// False keeps the skeleton moving while the game is paused.
    bool UseTimeScale = true;

private:
    void whenCreated() override {
        if (Anim) Anim->UseTimeScale = UseTimeScale;
    }
    void firstFrame() override {
        Anim->onStart.add(*this, [this] { OnAnimationStart(); });
        Anim->onComplete.add(*this, [this] { OnAnimationComplete(); });
        Anim->onEnd.add(*this, [this] { OnAnimationFinish(); });
    }
};
