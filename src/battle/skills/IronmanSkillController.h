#pragma once

#include "battle/skills/CharacterSkill.h"
#include "battle/skills/LazerController.h"

/// Holds a beam on the rival for a moment. It burns the first fighter that it meets, once.
class IronmanSkillController : public StrikingSkill {
public:
    static constexpr float kBeamSeconds = 0.23f;

    Ref<LazerController> LazerPrefab;

    void ApplySkill() override;

private:
    /// False when the beam must end: its fighter or the rival is gone, or a second fighter has crossed it.
    bool aim(LazerController& beam, QuiverlingCharacter* rival);

    /// Whom the present beam has hit.
    Ref<QuiverlingCharacter> burnt_;
};
