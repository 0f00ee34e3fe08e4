/*
 * Sends out copies of a template figure, each of which turns to its side in its own first frame.
 */
#include "menus/start/OnlineButtonAnimationController.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/effects/Trail.h"
#include "engine/scene/Resources.h"

SkeletonAnimator& OnlineButtonAnimationController::SkeletonAnimation() const {
    return *Ref(node().findBelow<SkeletonAnimator>());
}

float OnlineButtonAnimationController::Play(bool left) const {
    auto& copy = instantiate(*this, node().parent());
    // Set before activation, because the first frame reads it.
    copy.Left = left;
    copy.node().setActive(true);
    return duration;
}

void OnlineButtonAnimationController::StopAnimation() {
    SkeletonAnimation().timeScale = 0;
}

void OnlineButtonAnimationController::ResumeAnimation() {
    SkeletonAnimation().timeScale = 1;
}

void OnlineButtonAnimationController::ClearTrail() {
    for (Trail* trail : node().findAllBelow<Trail>()) trail->clear();
}

void OnlineButtonAnimationController::firstFrame() {
    const Vec2 scale = node().scale();
    // Taking the absolute value makes the result independent of the template's sign: an x scale of
    // -2 becomes 2 with `Left`, and -2 without.
    node().setScale({std::abs(scale.x) * (Left ? 1.f : -1.f), scale.y});
    // Cleared after the flip, which would otherwise show in the trail.
    ClearTrail();
}
