#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

/// In a character's template: its skill.
class StickmanSkillInformation : public Component {
public:
    /// Seconds of charging.
    float SkillLoadingTime = 0;
    /// Seconds from the start of the clip to the effect.
    float SkillApplyTime = 0;
    /// Without a clip, the skill is one shot with the weapon that this template holds.
    SharedClip SkillClip;
};
