#pragma once

#include <functional>
#include <vector>

#include "content/fighters/Skeleton.h"
#include "engine/animation/AnimationClip.h"

namespace figure {

/// An arm or a leg: the direction of its upper bone, and how far the lower one turns on from that.
struct Limb {
    float direction = -90;
    float bend = 0;
};

/// The limb that starts with the bone `upper` and ends at `target`, which is measured from the joint of the
/// bone that carries it. Elbows bend one way and knees the other; what is out of reach is pointed at.
Limb reach(Bone upper, Vec2 target);

/// How a figure that faces right stands. Angles are degrees counter-clockwise, so a positive `lean` is
/// backward. The arms and the weapon are measured from the aim, the legs from the ground.
struct FigurePose {
    Limb nearArm;
    Limb farArm;
    /// Where the weapon in the near hand points.
    float weapon = 0;
    float lean = 0;
    /// How far a bow's string is pulled from straight.
    float draw = 0;

    float aim = 0;
    float chest = 0;
    float head = 0;
    /// How far the chest has risen.
    float breath = 0;

    Vec2 hips = shapeOf(Bone::Pelvis).joint;
    Limb nearLeg = reach(Bone::LeftThigh, kNearFoot - hips);
    Limb farLeg = reach(Bone::RightThigh, kFarFoot - hips);

    static constexpr Vec2 kNearFoot{10, 3};
    static constexpr Vec2 kFarFoot{-11, 3};

    /// Moves the hips and the feet, and bends the knees to suit.
    FigurePose& stand(Vec2 hipsAt, Vec2 nearFoot = kNearFoot, Vec2 farFoot = kFarFoot);
};

/// The parts of a pose that a clip moves. Clips that share none play together without disturbing each other.
enum Parts : unsigned {
    /// With the weapon and the lean.
    kArms = 1,
    /// With the chest and the head.
    kAim = 2,
    kBreath = 4,
    kLegs = 8,
    kUpperBody = kArms | kAim | kBreath,
    kWholeBody = kUpperBody | kLegs,
};

/// Below the near hand's grip: the bow's stave, and the middle of its string, this far from the grip at rest.
constexpr char kStavePath[] = "Weapon/Stave";
constexpr char kNockPath[] = "Weapon/Nock";
constexpr float kBraceHeight = 10;

using PoseKeys = std::vector<Keyframe<FigurePose>>;

void applyPose(Node& rig, const FigurePose& pose);
AnimationClip poseClip(const PoseKeys& keys, Parts parts, Wrap wrap = Wrap::Once);
/// Keys close enough together that hands and feet stay where `poseAt` puts them, for 0 to 1 of `seconds`.
PoseKeys sampled(float seconds, const std::function<FigurePose(float)>& poseAt);

}  // namespace figure
