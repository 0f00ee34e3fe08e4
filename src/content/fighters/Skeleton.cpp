/*
 * Builds a figure's tree of nodes from one table, which also supplies lengths, masses and hinge
 * limits to others. Each bone is a node at its joint with a segment as long as the limb, and the
 * next bone hangs below that segment.
 */
#include "content/fighters/Skeleton.h"

#include "engine/ui/Canvas.h"

namespace figure {
namespace {

constexpr char kGrip[] = "Grip";

// clang-format off
constexpr BoneShape kBones[] = {
    {Bone::Pelvis,     {0, 38},    8,     0.36f, {}},
    {Bone::BackBone,   {8, 0},     9,     0.32f, {-25, 15}},
    {Bone::Shoulder,   {9, 0},     8,     0.32f, {-25, 15}},
    {Bone::Neck,       {8, 0},     5,     0.18f, {-20, 20}},
    {Bone::Head,       {5, 0},     8,     0.30f, {-25, 25}},
    {Bone::Hand,       {2, 0},     1,     0.18f, {-10, 10}},
    {Bone::LeftArm,    {2, 0},     13.5f,    0.14f, {-120, 80}},
    {Bone::LeftWrist,  {13.5f, 0}, 16.5f, 0.13f, {-60, 90}},
    {Bone::RightArm,   {-1, 0},    13.5f,    0.14f, {-80, 120}},
    {Bone::RightWrist, {13.5f, 0}, 16.5f, 0.13f, {-130, 30}},
    {Bone::LeftThigh,  {0, 0},     18.4f, 0.22f, {-40, 90}},
    {Bone::LeftShin,   {18.4f, 0}, 18.4f, 0.18f, {-115, 10}},
    {Bone::RightThigh, {0, 0},     18.4f, 0.22f, {-40, 90}},
    {Bone::RightShin,  {18.4f, 0}, 18.4f, 0.18f, {-115, 10}},
};
// clang-format on

}  // namespace

bool BoneShape::isFar() const {
    return bone == Bone::RightArm || bone == Bone::RightWrist || bone == Bone::RightThigh ||
           bone == Bone::RightShin;
}

std::span<const BoneShape> boneShapes() {
    return kBones;
}

const BoneShape& shapeOf(Bone bone) {
    // The bone's value is the index, so the rows of the table must stand in the order of the enum.
    return kBones[bone];
}

std::string gripPath(Bone wrist) {
    return segmentPath(wrist) + "/" + kGrip;
}

void buildSkeleton(Node& rig) {
    rig.sized(kFigureSize).pivoted(anchor::kBottom).add<DrawGroup>();
    for (const BoneShape& shape : kBones) {
        // The parent's segment must already be there, so the table lists parents before children.
        // A bone without a parent hangs on the rig itself.
        Node& parent = shape.parent() ? rig.child(segmentPath(*shape.parent())) : rig;
        Node& bone = parent.addChild(bones::kAll[shape.bone].name).at(shape.joint);
        bone.addChild(bones::kSegment).pivoted(anchor::kLeft).sized({shape.length, kLimbThickness});
    }
    // Bones run along +x, so this quarter turn stands the body up: the backbone's joint, 8 along
    // the pelvis, comes to a height of 38 + 8 = 46.
    rig.child(bones::path(Bone::Pelvis)).setRotation(90);
    // The grip sits at the far end of the wrist's segment, 16.5 from its joint, and turns with it.
    for (Bone wrist : {Bone::LeftWrist, Bone::RightWrist})
        rig.child(segmentPath(wrist)).addChild(kGrip).at({shapeOf(wrist).length, 0});
}

}  // namespace figure
