#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Joint.h"

/// Records the hinge settings of a tree by the names of their nodes, and puts them back.
namespace JointUtility {

/// The settings of one hinge. An unbounded number is positive infinity here, and the largest float on a
/// joint.
struct StickmanJoint {
    StickmanJoint() = default;
    /// The limits are shifted by the rotation of the joint's child `childImage`, when it has one.
    explicit StickmanJoint(const HingeJoint& joint, std::string_view childImage = {});
    StickmanJoint(std::string name, bool useMotor, float motorSpeed, float maxMotorTorque, bool useLimit,
                  float limitMin, float limitMax, float breakForce, float breakTorque);

    /// Writes the chosen groups of settings.
    void applyToJoint(HingeJoint& joint, bool limit, bool motor, bool breakforce) const;

    bool operator==(const StickmanJoint&) const = default;

    std::string name;
    bool useMotor = false;
    bool useLimit = false;
    float motorSpeed = 0;
    float maxMotorTorque = 0;
    float limitMin = 0;
    float limitMax = 0;
    float breakForce = 0;
    float breakTorque = 0;
};

/// One record for each node of the list that has a hinge.
std::vector<StickmanJoint> getAllJoint(const std::vector<Node*>& list, std::string_view childImage = {});

/// Gives each hinge below `gameObject` the first record with its node's name, in any case.
void applyJoints(const Node& gameObject, const std::vector<StickmanJoint>& joints);

/// One JSON object to a line. JSON has no infinity, so null stands for it.
std::string toJson(const std::vector<StickmanJoint>& jointParameters);
std::string toJson(const Node& gameObject);

/// Throws when any line that is not blank is no record; nothing is then applied.
std::vector<StickmanJoint> fromJson(std::string_view json);
void fromJson(const Node& gameObject, std::string_view json);

}  // namespace JointUtility
