/*
 * Each motion is a short clip handed to one helper, which plays it on the node in real time, apart
 * from the game's clock.
 */
#include "content/kit/Motion.h"

#include "engine/animation/Animator.h"
#include "engine/draw/SpringsIn.h"
#include "engine/ui/Canvas.h"

namespace kit {
namespace {

constexpr float kCardStagger = 0.04f;

Node& play(Node& node, const AnimationClip& clip) {
    node.add<Animator>(clip, TimeBase::Real);
    return node;
}

}  // namespace

Node& pulse(Node& node) {
    // Ping-pong plays the 0.8 s back again, so a full beat takes 1.6 s.
    return play(node, AnimationClip(Wrap::PingPong).scale("", {{0, 1}, {0.8f, 1.03f, Ease::InOutSine}}));
}

Node& wiggle(Node& node) {
    const Curve shake{{0, 0}, {0.08f, 10}, {0.2f, -10}, {0.32f, 7}, {0.42f, -4}, {0.5f, 0}};
    // The shake ends at 0.5 s; the set length leaves 2.5 s of rest before the loop.
    return play(node, AnimationClip(Wrap::Loop).rotation("", shake).lasting(3));
}

Node& bob(Node& node, float height, float period) {
    return play(
        node,
        AnimationClip(Wrap::PingPong).offset("", {{0, {}}, {period / 2, {0, height}, Ease::InOutSine}}));
}

Node& spin(Node& node, float secondsPerTurn) {
    return play(node, AnimationClip(Wrap::Loop).rotation("", {{0, 0}, {secondsPerTurn, -360}}));
}

Node& popIn(Node& node, int place) {
    // Place 5 waits 0.2 s, is opaque at 0.3 s and at full size at 0.42 s.
    const float delay = kCardStagger * static_cast<float>(place);
    node.add<SpringsIn>();
    return play(node, AnimationClip()
                          .scale("", {{delay, 0.7f}, {delay + 0.22f, 1, Ease::OutBack}})
                          .opacity("", {{delay, 0}, {delay + 0.1f, 1}}));
}

void setTouchable(Node& node, float touchable) {
    // Any value above 0 counts as touchable, so a track that ramps up would enable the node at
    // once; use a step.
    node.findOrAdd<OpacityGroup>().takesTouches = touchable > 0;
}

AnimationClip lurch() {
    return AnimationClip().scale("", {{0, 1}, {0.06f, 0.93f, Ease::OutQuad}, {0.22f, 1, Ease::OutBack}});
}

}  // namespace kit
