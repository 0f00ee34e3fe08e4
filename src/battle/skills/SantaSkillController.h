#pragma once

#include "battle/skills/CharacterSkill.h"

/// Hits the rival, whatever stands between them.
class SantaSkillController : public StrikingSkill {
public:
    void ApplySkill() override {
        if (QuiverlingCharacter* rival = livingRival()) strike(*rival);
    }
};
