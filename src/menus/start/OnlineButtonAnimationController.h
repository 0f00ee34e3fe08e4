#pragma once

#include "engine/scene/Component.h"

class SkeletonAnimator;

/// A figure that runs across the online button. An inactive one is a template that sends out copies of
/// itself, each of which its own animation ends with `Destroy`.
class OnlineButtonAnimationController : public Component {
public:
    /// Seconds from sending this figure out to sending the next.
    float duration = 1;
    /// The figure is built facing left; false mirrors it.
    bool Left = true;

    SkeletonAnimator& SkeletonAnimation() const;

    /// Sends out a copy, and returns `duration`.
    float Play(bool left) const;

    void StopAnimation();
    void ResumeAnimation();
    void Destroy() { node().destroy(); }
    void ClearTrail();

private:
    void firstFrame() override;
};
