/*
 * Builds a looping pointer from two pictures and one clip, which finds them by the names "Hand"
 * and "Ripple".
 */
#include "content/kit/TappingHand.h"

#include "content/kit/Labels.h"
#include "engine/animation/Animator.h"

namespace kit {
namespace {

/// A hand that comes down, and a ripple from where it lands.
AnimationClip tapping() {
    constexpr float kTouchTime = 0.45f, kSeconds = 1.2f;
    constexpr Vec2 kLifted{12, -12};
    // The hand lands at 0.45 seconds, rests until 0.65 and is back where it began at 1.2, so the
    // loop has no jump. The stepped opacity keeps the ripple unseen until the landing.
    return AnimationClip(Wrap::Loop)
        .position(
            "Hand",
            {{0, kLifted}, {kTouchTime, {}, Ease::InQuad}, {0.65f, {}}, {kSeconds, kLifted, Ease::InOutSine}})
        .scale("Ripple", {{kTouchTime, 0.3f}, {kSeconds, 1.9f, Ease::OutCubic}})
        .opacity("Ripple", {{0, 0}, {kTouchTime, 1, Ease::Step}, {kSeconds, 0}});
}

}  // namespace

Node& tappingHand(Node& parent) {
    Node& pointer = parent.addChild("Pointer");
    picture(pointer, "Ripple", "ring");
    picture(pointer, "Hand", "tutorial-hand");
    pointer.add<Animator>(tapping(), TimeBase::Real);
    return pointer;
}

}  // namespace kit
