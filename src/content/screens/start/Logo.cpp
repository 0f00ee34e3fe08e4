/*
 * Builds the logo and the two clips that move it, one for its entrance and one that repeats. The
 * clips address nodes by path, so the names given in addLogo must match the paths in opening and
 * loop. The controller receives the animator together with the names under which the clips were
 * added.
 */
#include "content/screens/start/Logo.h"

#include "content/kit/Labels.h"
#include "core/scene/SoundController.h"
#include "menus/start/StartScreenLogoAnimationController.h"

namespace {

constexpr Vec2 kBullsEye{-158, 1};
constexpr float kArrowAngle = -52;
constexpr float kShotTime = 0.4f;
constexpr float kHitTime = 0.52f;
constexpr float kLoopSeconds = 4.8f;

/// The swing of an arrow that has stuck, dying down.
Curve quiver(float start, float degrees) {
    // Swing n of seven ends 0.06 * n seconds after the start and reaches 1 - n / 7 of the angle,
    // on alternating sides. For 14 degrees that gives 12, -10, 8, -6, 4, -2 and 0, so the arrow is
    // at rest after 0.42 seconds.
    constexpr int kSwings = 7;
    constexpr float kSwingSeconds = 0.06f;
    std::vector<Keyframe<float>> keys{{start, 0}};
    for (int swing = 1; swing <= kSwings; ++swing) {
        const float left = 1 - static_cast<float>(swing) / kSwings;
        keys.push_back({start + kSwingSeconds * static_cast<float>(swing),
                        (swing % 2 == 0 ? -degrees : degrees) * left, Ease::InOutSine});
    }
    return keys;
}

Curve twinkle(float start) {
    return {{start, 1},
            {start + 0.3f, 0.2f, Ease::InSine},
            {start + 0.6f, 1.35f, Ease::OutSine},
            {start + 1, 1, Ease::InOutSine}};
}

// What the strike sets off, the jolt, the quiver, the ring and the sound, starts at kHitTime. The
// keys at 0.9 and 1.1 are fixed and must stay later than it.
AnimationClip opening() {
    return AnimationClip()
        .position("Word", {{0, {0, 70}}, {kShotTime, {}, Ease::OutBack}})
        .opacity("Word", {{0, 0}, {0.15f, 1}})
        .rotation("Word", {{kHitTime, 0}, {kHitTime + 0.07f, -2, Ease::OutQuad}, {1.1f, 0, Ease::OutElastic}})
        .position("Word/Q/Arrow", {{kShotTime, {190, 0}}, {kHitTime, {0, 0}}})
        .opacity("Word/Q/Arrow", {{kShotTime, 0}, {kShotTime + 0.04f, 1}})
        .rotation("Word/Q/Arrow", quiver(kHitTime, 14))
        .scale("Word/Q/Ring", {{kHitTime, 0.2f}, {0.9f, 2, Ease::OutCubic}})
        .opacity("Word/Q/Ring", {{0, 0}, {kHitTime, 1, Ease::Step}, {0.9f, 0}})
        .scale("Word/Sparkle", {{0.7f, 0}, {1, 1, Ease::OutBack}})
        .scale("Word/Glint", {{0.8f, 0}, {1.1f, 1, Ease::OutBack}})
        .event(kHitTime, [](Node&) { SoundController::play("arrowConnect"); });
}

// Each track starts and ends where the opening leaves its node, so the loop joins on and repeats
// without a jump. The arrow is still again at 3.6 + 0.42 = 4.02 seconds, before the loop ends.
AnimationClip loop() {
    return AnimationClip()
        .position("Word",
                  {{0, {}}, {kLoopSeconds / 2, {0, 4}, Ease::InOutSine}, {kLoopSeconds, {}, Ease::InOutSine}})
        .rotation("Word/Q/Arrow", quiver(3.6f, 7))
        .scale("Word/Sparkle", twinkle(0.8f))
        .scale("Word/Glint", twinkle(1.3f));
}

}  // namespace

Node& addLogo(Node& parent) {
    Node& logo = parent.addChild("Logo");
    Node& word = kit::picture(logo, "Word", "logo");
    // Ring and arrow are children of this turned node, so the arrow's plain move along x in the
    // opening becomes a slanted flight into the bull's eye.
    Node& q = word.addChild("Q").at(kBullsEye);
    q.setRotation(kArrowAngle);
    kit::picture(q, "Ring", "ring");
    kit::picture(q, "Arrow", "logo-arrow");
    kit::icon(word, "Sparkle", "sparkle", 19).at({202, 34});
    kit::icon(word, "Glint", "sparkle", 10).at({214, 20});

    auto& controller = logo.add<StartScreenLogoAnimationController>();
    controller.StartKey = "start";
    controller.LoopKey = "loop";
    controller.anim = logo.add<SkeletonAnimator>()
                          .addClip(controller.StartKey, opening())
                          .addClip(controller.LoopKey, loop());
    return logo;
}
