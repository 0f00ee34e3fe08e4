/*
 * Alternates between charging and one special shot: the timer turns `SpecialControllableSkill` on,
 * and the next arrow turns it off, applies the skill and starts the timer again.
 */
#include "battle/skills/StickmanControllableSkillController.h"

#include "battle/fighter/QuiverlingController.h"

namespace {

constexpr float kShortestCharge = 1;

}  // namespace

void StickmanControllableSkillController::firstFrame() {
    Archer->OnArrowShoot.add(*this, &StickmanControllableSkillController::OnArcherArrowShot);
    charge();
}

void StickmanControllableSkillController::charge() {
    // Raises short loading times: 0.2 becomes 1 second, while 5 stays 5.
    callAfter(std::max(Archer->SkillLoadingTime, kShortestCharge), [this] { UseSpecialWeapon(); });
}

void StickmanControllableSkillController::UseSpecialWeapon() {
    if (!IsSkillable()) return;
    Archer->SpecialControllableSkill = true;
    Archer->OnUseSkill();
    Archer->UpdateWeapon();
}

void StickmanControllableSkillController::OnArcherArrowShot() {
    // Without the flag it was an ordinary shot, made while the skill was still charging.
    if (!IsSkillable() || !Archer->SpecialControllableSkill) return;
    Archer->SpecialControllableSkill = false;
    Archer->OnApplySkill();
    // Comes after the flag has changed, as in `UseSpecialWeapon`, so the update sees the new
    // state.
    Archer->UpdateWeapon();
    charge();
}

bool StickmanControllableSkillController::IsSkillable() {
    if (!Archer->alive) remove();
    return Archer->alive;
}
