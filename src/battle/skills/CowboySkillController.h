#pragma once

#include "battle/skills/CharacterSkill.h"
#include "battle/weapons/AnimateShotController.h"

/// Shoots the first fighter in the line to the rival, who is hit when the bullet gets there.
class CowboySkillController : public StrikingSkill {
public:
    Ref<AnimateShotController> ShotPrefab;

    void ApplySkill() override;
};
