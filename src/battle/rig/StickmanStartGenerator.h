#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/rig/Bones.h"
#include "battle/rig/JointUtility.h"
#include "engine/scene/Component.h"

/// Prepares the rig below its node, and switches it between a figure that the animator poses and a ragdoll.
///
/// At creation each segment without a collider gets a capsule, the rig's colliders stop striking each other,
/// and each hinge's limits are shifted by the angle of its bone's segment.
class StickmanStartGenerator : public Component {
public:
    /// A set of hinge settings.
    using Aspect = std::vector<JointUtility::StickmanJoint>;

    static constexpr const char* colliderName = bones::kSegment;

    /// Lets the bodies move and switches their joints on, or the reverse.
    void enableJoints(bool enable);
    void beStatic(bool isStatic);
    /// Makes every hinge anew, so that its limits count from the present pose and suit the way the rig faces.
    void resetHingeJoint2D();
    /// Closes the limits of every hinge.
    void freeze();

    /// A name can be given once. "normal" holds the settings that the rig was created with.
    void addAspect(const std::string& name, Aspect aspect);
    /// Records the hinges below `root`.
    void addAspect(const std::string& name, const Node& root);
    /// False for a name that was never added.
    bool applyAspect(const std::string& name);

private:
    void whenCreated() override;
    void updateJointLitmit();

    /// The components of that kind on the nodes that the rig was created with.
    template <class T>
    std::vector<T*> parts() const;

    std::vector<Ref<Node>> childs_;
    std::map<std::string, Aspect> aspects_;
    bool limitUpdated_ = false;
};
