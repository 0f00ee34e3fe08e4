#pragma once

#include "battle/skills/CharacterSkill.h"
#include "battle/skills/FlyStickmanController.h"

/// Sends the fighter off on the shot that it has just made with its special weapon.
class WitchSkillController : public CharacterSkill {
public:
    Ref<FlyStickmanController> FlyPrefab;

    /// The fighter is back from a flight.
    Event<> onLanded;

    void ApplySkill() override;
};
