#pragma once

#include <span>
#include <string>

#include "battle/rig/Bones.h"
#include "engine/physics/Joint.h"

/// The shape of a figure that faces right with its feet on the origin. A bone's +x runs along its limb. The
/// left limbs are the near ones, in front of the body; `Hand` carries both arms and turns them to the aim.
namespace figure {

using bones::Bone;
using bones::segmentPath;

/// The `drawOrder` of a figure's pictures. What sticks in it stays at 0, and so goes in under the skin.
enum Depth {
    kBehind = -1,
    kInk = 1,
    kFarLimb,
    kNearLimb,
    kHighlight,
    kChest,
    kHead,
    kWeapon,
    kHand,
    kGauntlet,
    kOverlay,
};

struct BoneShape {
    Bone bone;
    /// In the parent's space.
    Vec2 joint;
    float length;
    /// As part of a ragdoll, and how far it may then turn from the pose in which it died.
    float mass;
    HingeJoint::Limits limits;

    std::optional<Bone> parent() const { return bones::kAll[bone].parent; }
    bool isFar() const;
};

constexpr Vec2 kFigureSize{36, 85};
constexpr float kLimbThickness = 6;
constexpr float kHeadRadius = 12;
/// In the space of the head's bone.
constexpr Vec2 kHeadCenter{5, -1};

std::span<const BoneShape> boneShapes();
const BoneShape& shapeOf(Bone bone);

/// From the rig to the node in the fist of a wrist, on which a weapon hangs.
std::string gripPath(Bone wrist);

/// Hangs the bare bones below `rig`, which is then drawn as one piece.
void buildSkeleton(Node& rig);

}  // namespace figure
