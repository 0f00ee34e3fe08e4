/*
 * Sets up a small stage with a camera of its own, on which figures run from right to left. Each of
 * the four figures has two clips that play at once, one that carries it across and one that loops
 * its stride. The figures are built inactive and handed to the stage's controller in two lists. A
 * crossing ends by calling Destroy on its figure.
 */
#include "content/screens/start/Runners.h"

#include "content/kit/Labels.h"
#include "content/kit/Surfaces.h"
#include "core/ui/layout/CameraFitRectTransform.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/effects/Trail.h"
#include "menus/start/OnlineButtonAnimationController.h"
#include "menus/start/OnlineButtonAnimationSceneController.h"
#include "menus/start/OnlineButtonCameraController.h"

namespace {

using Figure = OnlineButtonAnimationController;

/// A figure comes on and goes off this far from the middle, out of sight.
constexpr float kWings = 86;
constexpr float kStrideSeconds = 0.26f;
constexpr float kFreezeSeconds = 0.45f;
constexpr float kFigureScale = 0.92f;

constexpr Color kCoral = Color::hex(0xFF7F70);

constexpr Color kLilac = Color::hex(0xC9B4FF);

// The two pictures take turns, each for 0.13 seconds. The last key lies at 0.13 too, so the length
// has to be given: without it the clip would end there and leave no time for the second picture.
AnimationClip stride() {
    constexpr float kHalf = kStrideSeconds / 2;
    return AnimationClip()
        .active("Body/Pose/Reach", {{0, true}, {kHalf, false}})
        .active("Body/Pose/Pass", {{0, false}, {kHalf, true}})
        .position("Body/Pose", {{0, {}}, {kHalf / 2, {0, 1.5f}, Ease::OutQuad}, {kHalf, {}, Ease::InQuad}})
        .lasting(kStrideSeconds);
}

// The way is 2 * 86 = 172 units long, so 3.4 seconds make about 51 units a second and 1.7 seconds
// twice that.
AnimationClip run(float seconds) {
    return AnimationClip()
        .position("Body", {{0, {kWings, 0}}, {seconds, {-kWings, 0}}})
        .event(seconds, [](Node& figure) { figure.get<Figure>().Destroy(); });
}

/// Halfway across, the figure holds its stride as if for a photograph.
AnimationClip runAndPose(float seconds) {
    // For a run of 2.6 seconds the stop comes at 1.3 and the figure goes on 0.45 seconds later.
    // The resuming is left to callAfter, since a key in the clip would not be reached while the
    // clip stands still.
    return run(seconds).event(seconds / 2, [](Node& node) {
        auto& figure = node.get<Figure>();
        figure.StopAnimation();
        figure.callAfter(kFreezeSeconds, [&figure] { figure.ResumeAnimation(); });
    });
}

void addStreak(Node& body, Vec2 place, float lifetime) {
    auto& streak = body.addChild("Streak").at(place).add<Trail>();
    streak.lifetime = lifetime;
    streak.width = 1.8f;
    streak.colorOverLife = {{0, theme::kWhite.withAlpha(0.8f)}, {1, theme::kWhite.withAlpha(0)}};
}

Figure& addFigure(Node& track, Color color, const AnimationClip& crossing, float lead) {
    Node& node = track.addChild("Figure");
    node.setActive(false);
    Node& body = node.addChild("Body").at({kWings, 0});
    // The streaks hang on Body and not on Pose, so they follow the run but not the bob or the
    // mirroring.
    addStreak(body, {10, 24}, 0.3f);
    addStreak(body, {12, 16}, 0.2f);
    Node& pose = body.addChild("Pose");
    pose.setScale({-kFigureScale, kFigureScale});
    kit::picture(pose, "Reach", "figure-run-1")->color = color;
    kit::picture(pose, "Pass", "figure-run-2")->color = color;

    auto& skeleton = node.add<SkeletonAnimator>().addClip("cross", crossing).addClip("stride", stride());
    skeleton.blendTime = 0;
    // The crossing moves Body and the stride moves Pose and what is below it, so the two never
    // write to the same node.
    skeleton.setAnimation(0, "cross", false);
    skeleton.setAnimation(1, "stride", true);

    auto& figure = node.add<Figure>();
    figure.duration = lead;
    return figure;
}

}  // namespace

void addRunners(Node& window) {
    auto& camera = window.addChild("Camera").add<Camera>();
    camera.node().add<OnlineButtonCameraController>();
    auto& fit = window.add<CameraFitRectTransform>();
    fit.RectTransform = window;
    fit.Camera = camera;

    Node& track = window.addChild("Track").pinned(anchor::kBottom, {0, 1});
    track.add<Canvas>(static_cast<int>(kit::Sheet::Interface)).camera = camera;
    Figure& jogger = addFigure(track, theme::kWhite, run(3.4f), 0.7f);
    Figure& racer = addFigure(track, kCoral, run(2.6f), 0.5f);
    Figure& showOff = addFigure(track, kit::Primary.top, runAndPose(2.6f), 1.1f);
    Figure& sprinter = addFigure(track, kLilac, run(1.7f), 0.7f);

    auto& stage = track.add<OnlineButtonAnimationSceneController>();
    // The sprinter is only in the second list, so it is not among the figures for the start.
    stage.StartAnimation = {racer, jogger, showOff};
    stage.RandomAnimation = {jogger, racer, showOff, sprinter};
}
