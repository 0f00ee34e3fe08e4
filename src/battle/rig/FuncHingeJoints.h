#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/Joint.h"

class Collider;

/// Copies hinges and bodies from one tree to another whose nodes bear the same names. A hinge without a
/// connected body matches nothing.
namespace FuncHingeJoints {

/// What `addJointsContent` has added to a tree.
struct JointedInformation {
    std::vector<Ref<Joint>> joints;
    std::vector<Ref<RigidBody>> rigidbodies;

    /// Takes them off again.
    void Destroy();
};

/// Both hinges need a connected body. The limits are converted to the target's pose and facing;
/// `accretionLimits` widens them until they allow that pose.
void copyHingeJointContent(const HingeJoint& fromJoint, HingeJoint& toJoint, bool accretionLimits);
/// Hinges match when their nodes and those of their connected bodies have exactly the same names.
void copyHingeJointsContent(const std::vector<HingeJoint*>& fromJoints,
                            const std::vector<HingeJoint*>& toJoints, bool accretionLimits);

/// Gives `destination` the hinges of `origin`, and the bodies that it lacks for them.
JointedInformation addJointsContent(const Node& origin, const Node& destination, bool accretionLimits);

void copyRigidbodyDrag(const RigidBody& fromRigidbody, RigidBody& toRigidbody, bool scalebyMass);
/// Bodies match when their nodes have exactly the same name.
void copyRigidbodysDrag(const std::vector<RigidBody*>& fromRigidbody,
                        const std::vector<RigidBody*>& toRigidbody, bool scalebyMass);

/// Copies every setting.
HingeJoint& CopyComponent(HingeJoint& copyTo, const HingeJoint& copyFrom);
RigidBody& CopyComponent(RigidBody& copyTo, const RigidBody& copyFrom);

/// Lets the colliders on the active nodes of a tree pass through each other.
void IgnoreColliderAll(const Node& root);
void IgnoreColliderAll(const std::vector<Collider*>& colliders);

/// The first with that name in any case, or null.
Node* getTransformByName(std::string_view name, const std::vector<Node*>& list);

template <class T, class Predicate>
T* Find(const std::vector<T*>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found != list.end() ? *found : nullptr;
}

}  // namespace FuncHingeJoints
