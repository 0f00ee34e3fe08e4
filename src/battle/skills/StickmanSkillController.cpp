/*
 * Charges on a timer, then checks each frame whether the fighter can use its skill, and fires once
 * it also has a rival.
 */
#include "battle/skills/StickmanSkillController.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"

void StickmanSkillController::charge() {
    charged_ = false;
    OnSkillReload();
    callAfter(Archer->SkillLoadingTime, [this] { charged_ = true; });
}

void StickmanSkillController::update() {
    if (!Archer->alive) return remove();
    if (!charged_ || !Archer->IsAbleUseSkill()) return;
    Archer->updateRival(false);
    // The charge is kept when there is no rival, and the next frame tries again.
    if (!Archer->rival) return;
    Archer->UseSkill();
    charge();
}
