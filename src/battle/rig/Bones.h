#pragma once

#include <array>
#include <optional>
#include <string>

/// The skeleton that all fighters share. Below a fighter's root lies the rig root, and below that the pelvis.
/// A bone carries a body and a hinge. Its one child, the segment, carries the limb's image and collider, and
/// the next bones hang below the segment.
namespace bones {

/// Parents come before their children. `Hand` is the short bone from which both arms start.
enum Bone {
    Pelvis,
    BackBone,
    Shoulder,
    Neck,
    Head,
    Hand,
    LeftArm,
    LeftWrist,
    RightArm,
    RightWrist,
    LeftThigh,
    LeftShin,
    RightThigh,
    RightShin,
};

struct Entry {
    Bone bone;
    const char* name;
    std::optional<Bone> parent;
};

constexpr char kRigRoot[] = "Stickman";
constexpr char kSegment[] = "TTTTTTTT";

/// Indexed by `Bone`.
constexpr std::array<Entry, 14> kAll{{
    {Pelvis, "Pelvis_BBB", {}},
    {BackBone, "BackBone_BBB", Pelvis},
    {Shoulder, "Shoulder_BBB", BackBone},
    {Neck, "Neck_HHH", Shoulder},
    {Head, "Head_HHH", Neck},
    {Hand, "Hand_HHHAND", Shoulder},
    {LeftArm, "L_Arm_HHHAND", Hand},
    {LeftWrist, "L_Wrist_HHHAND", LeftArm},
    {RightArm, "R_Arm_HHHAND", Hand},
    {RightWrist, "R_Wrist_HHHAND", RightArm},
    {LeftThigh, "L_Femoral_LLL", Pelvis},
    {LeftShin, "L_Leg_LLL", LeftThigh},
    {RightThigh, "R_Femoral_LLL", Pelvis},
    {RightShin, "R_Leg_LLL", RightThigh},
}};

/// From the rig root, which is also how the fighter's clips name their tracks.
inline std::string path(Bone bone) {
    const Entry& entry = kAll[bone];
    return entry.parent ? path(*entry.parent) + "/" + kSegment + "/" + entry.name : entry.name;
}

inline std::string segmentPath(Bone bone) {
    return path(bone) + "/" + kSegment;
}

}  // namespace bones
