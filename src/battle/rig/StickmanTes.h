#pragma once

#include <optional>

#include "battle/rig/FuncHingeJoints.h"

/// For trying out ragdolls: turns a plain figure into a jointed one, after the template "JointedStickman".
class StickmanTes : public Component {
public:
    /// Set once the figure is jointed.
    std::optional<FuncHingeJoints::JointedInformation> jointInfo;

    void applyPhysicsAnimation();

private:
    void firstFrame() override;
};
