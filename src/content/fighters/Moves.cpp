/*
 * Defines how figures move, as lists of key poses for each way of handling a weapon and as clips
 * that suit them all. A shot starts in the pose in which the pull ends and finishes with the arms
 * of `ready`, so the stages join without a jump. Aim and breath are laid over a pose by functions
 * that change a copy. The aiming and leg clips move different parts of the pose, and so can play
 * at the same time as the arms.
 */
#include "content/fighters/Moves.h"

namespace figure {
namespace {

constexpr float kBreathHeight = 1.5f;

/// The bow hand at `grip` along the aim, and the other hand on the string.
FigurePose holdingBow(float grip, float draw) {
    // The string hand sits behind the grip by the brace height and the draw: at rest 26 - 10 = 16
    // along the aim, at full draw 31.9 - 10 - 19.5 = 2.4.
    return {.nearArm = reach(Bone::LeftArm, {grip, 0}),
            .farArm = reach(Bone::RightArm, {grip - kBraceHeight - draw, 0}),
            .draw = draw};
}

Moves bowMoves() {
    constexpr float kBentArm = 26, kStraightArm = 31.9f, kFullDraw = 19.5f, kLoweredAim = -30;
    // The bow arm straightens while the string comes back, both by the same eased share, so power
    // 0 and power 1 are the two ends of one movement.
    const auto drawn = [=](float power) {
        const float way = eased(Ease::OutSine, power);
        return holdingBow(mix(kBentArm, kStraightArm, way), kFullDraw * way);
    };
    // After the release the far hand has left the string, so its reach is replaced by a given
    // limb. The string swings on alone, through -4, 2.5, -1.5 and 0.6 about straight.
    const auto loosed = [](Limb stringHand, float string, float tilt, float lean) {
        FigurePose pose = holdingBow(kStraightArm, string);
        pose.farArm = stringHand;
        pose.weapon = tilt;
        pose.lean = lean;
        return pose;
    };
    FigurePose lowered = drawn(0);
    // Just the aim differs from the start of the pull. Arms are measured from the aim, so theirs
    // are the same.
    lowered.aim = kLoweredAim;
    return {.ready = lowered,
            .pull = sampled(1, drawn),
            .shot = {{0, drawn(1)},
                     {0.04f, loosed({-175, 165}, -4, -3, 3), Ease::InQuad},
                     {0.08f, loosed({-185, 130}, 2.5f, -9, 5)},
                     {0.12f, loosed({-180, 120}, -1.5f, -11, 4)},
                     {0.17f, loosed({-160, 120}, 0.6f, -8, 2)},
                     {0.32f, drawn(0), Ease::InOutSine}},
            .releaseTime = 0.01f};
}

/// A throw or a stroke, by the poses that it passes through.
struct Swing {
    FigurePose ready, raised, woundUp, released, followedThrough;
};

Moves movesOf(const Swing& swing) {
    // Also the time of the `released` key, so the missile leaves in exactly that pose. Moving one
    // without the other would part it from the hand's swing.
    constexpr float kReleaseTime = 0.09f;
    return {.ready = swing.ready,
            .pull = {{0, swing.raised}, {1, swing.woundUp, Ease::OutSine}},
            .shot = {{0, swing.woundUp},
                     {kReleaseTime, swing.released, Ease::InSine},
                     {0.2f, swing.followedThrough, Ease::OutCubic},
                     {0.4f, swing.ready, Ease::InOutSine}},
            .releaseTime = kReleaseTime};
}

// Each pose is the near arm, the far arm, the weapon and the lean.
// clang-format off
const Swing kOverarm{{{-55,   75}, {-138, 42},  62,   0},
                     {{200,  -85}, { -40, 50}, 105,   3},
                     {{168,  -35}, {  -8, 14}, 150,  13},
                     {{ 45,  -25}, {-100, 50},  35,  -8},
                     {{-50,   10}, {-150, 40}, -45, -16}};
// Directions are deliberately not wrapped to one turn, since keys are blended as plain numbers.
// From 195 to 40 the arm passes 90, over the head; with -165 in place of 195 it would swing past
// the hip.
const Swing kJavelin{{{-55,   65}, {-138, 42},  78,   0},
                     {{235, -115}, { -40, 50},   0,   2},
                     {{195,  -35}, {  -8, 14},  -8,  12},
                     {{ 40,  -40}, {-100, 50},   8,  -8},
                     {{-45,   10}, {-150, 40},  10, -16}};
const Swing kFlick{  {{-55,   70}, {-138, 42},  25,   0},
                     {{-140,  70}, { -70, 60}, -40,   2},
                     {{-195,  50}, { -20, 40}, -115, 10},
                     {{  0,    8}, {-140, 30},   5,  -6},
                     {{ 14,    0}, {-160, 20},   0, -10}};
// Here the arm goes from -170 to -20 by way of -90, straight down, which makes the throw underarm.
const Swing kLob{    {{-65,   70}, {-138, 42},   0,   0},
                     {{-115,  25}, { -60, 50}, -70,  -3},
                     {{-170,   8}, { -15, 25}, -150, -10},
                     {{ -20,  20}, {-110, 40},   0,   3},
                     {{  30,  40}, {-145, 30},  50,  10}};
const Swing kRacket{ {{-115,  35}, { -45, 60}, -125,  0},
                     {{-135,  20}, { -25, 45}, -150,  2},
                     {{-185, -15}, { -10, 22}, -235, 10},
                     {{ -75,  55}, { -10, 22},   55, -4},
                     {{  15,  55}, {-120, 40},  120, -9}};
// clang-format on

}  // namespace

Moves movesOf(Handling handling) {
    switch (handling) {
        case Handling::Bow: return bowMoves();
        case Handling::Overarm: return movesOf(kOverarm);
        case Handling::Javelin: return movesOf(kJavelin);
        case Handling::Flick: return movesOf(kFlick);
        case Handling::Lob: return movesOf(kLob);
        // Leaves the switch for the return below it, so that every path returns a value.
        case Handling::Racket: break;
    }
    return movesOf(kRacket);
}

FigurePose aimed(FigurePose pose, float degrees) {
    constexpr float kChestShare = 0.36f, kHeadShare = 0.4f;
    pose.aim = degrees;
    // Aiming down it bends less, or the head would hang in the way of the arms.
    const float bend = degrees > 0 ? degrees : degrees / 2;
    // An aim of 50 turns the chest by 18 and the head by 20; -50 gives -9 and -10. Both fields are
    // overwritten, so `breathing`, which adds to the head, has to come after this.
    pose.chest = bend * kChestShare;
    pose.head = bend * kHeadShare;
    return pose;
}

FigurePose breathing(FigurePose pose, float phase) {
    // Runs from 0 to 1 and back over one breath, while `sway` leads it by a quarter. At phase 0.5
    // the aim gains 3 and the head 2; at 0 and 1 both terms vanish, so the breath repeats without
    // a jump.
    const float fullness = (1 - std::cos(2 * kPi * phase)) / 2;
    const float sway = std::sin(2 * kPi * phase);
    pose.breath = kBreathHeight * fullness;
    pose.aim += 3 * fullness - sway;
    pose.head += 2 * fullness - 1.5f * sway;
    return pose;
}

AnimationClip aimClip() {
    // Time stands for the aim here. The middle key, at -0.1 degrees, is needed because the bend
    // changes its slope at level: with the outer keys alone the chest would be about 4.5 degrees
    // off there.
    return poseClip({{0, aimed({}, kLowestAim)},
                     {0.5f, aimed({}, (kLowestAim + kHighestAim) / 2)},
                     {1, aimed({}, kHighestAim)}},
                    kAim, Wrap::Hold);
}

AnimationClip flinchClip() {
    // The jolt overshoots by a quarter the other way and ends at 0, leaving the figure as it was.
    // The lag makes the hand and the neck follow the back; it must stay below 0.16, or the third
    // key would pass the last.
    const auto jolt = [](float degrees, float lag) {
        return Curve{{0, 0},
                     {0.06f + lag, degrees, Ease::OutQuad},
                     {0.24f + lag, -degrees / 4, Ease::InOutSine},
                     {0.4f, 0, Ease::InOutSine}};
    };
    AnimationClip clip;
    clip.rotation(segmentPath(Bone::BackBone), jolt(16, 0))
        .rotation(segmentPath(Bone::Neck), jolt(18, 0.04f))
        .rotation(segmentPath(Bone::Hand), jolt(-10, 0.03f));
    return clip;
}

AnimationClip walkClip(float direction) {
    constexpr float kCycleSeconds = 0.7f, kStride = 11, kStepHeight = 6, kBob = 1.2f;
    const auto poseAt = [direction](float phase) {
        const float turn = 2 * kPi * phase;
        // A foot is lifted just while it moves the way of the walk. Forward, that is the second
        // half of the turn: at 0.75 it is at x = 0 and y = 3 + 6 = 9. In the first half it slides
        // back along the ground.
        const auto foot = [direction](float angle) {
            return Vec2{kStride * std::cos(angle),
                        FigurePose::kNearFoot.y + kStepHeight * std::max(0.f, -direction * std::sin(angle))};
        };
        // The hips rise twice a cycle, highest as the feet pass each other. The feet are half a
        // turn apart, so one is on the ground while the other swings.
        const Vec2 hips = shapeOf(Bone::Pelvis).joint + Vec2{0, kBob * std::abs(std::sin(turn))};
        return FigurePose().stand(hips, foot(turn), foot(turn + kPi));
    };
    return poseClip(sampled(kCycleSeconds, poseAt), kLegs, Wrap::Loop);
}

AnimationClip standClip() {
    // Two equal keys of the default pose give the clip a length of 0.2 seconds with no movement in
    // it.
    return poseClip({{0, {}}, {0.2f, {}}}, kLegs);
}

}  // namespace figure
