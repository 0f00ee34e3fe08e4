// The choice of a rival, and the skill's pose.

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanStartGenerator.h"
#include "battle/skills/StickmanControllableSkillController.h"
#include "battle/skills/StickmanSkillController.h"
#include "core/util/UniversalFunc.h"

void QuiverlingController::addSkillDriver() {
    // A weapon skill takes precedence, even if the rig also has a "Skill" state. Past this test
    // hasSkill comes down to whether that state exists.
    if (!SkillStickmanPrefab.empty()) {
        node().add<StickmanControllableSkillController>().Archer = this;
    } else if (hasSkill()) {
        node().add<StickmanSkillController>().Archer = this;
    }
}

void QuiverlingController::updateRival(bool force) {
    if (!force && rival && rival->isAlive() && rival->isLive()) return;
    const auto enemies = parentCharacter ? parentCharacter->enemies() : std::vector<QuiverlingCharacter*>{};
    // Takes the first enemy in the list, not the nearest, and clears the rival when there is none.
    rival = enemies.empty() ? nullptr : enemies.front();
}

bool QuiverlingController::IsAbleUseSkill() const {
    return !(parentCharacter && parentCharacter->freeze()) && anim().isPlaying(idleState);
}

bool QuiverlingController::UseSkill() {
    // Asking for the idle state keeps the skill from cutting into a draw, a shot or a hit pose.
    if (!alive || UsingSkill || !anim().isPlaying(idleState)) return false;
    updateRival(true);
    if (!rival) return false;

    const float length = anim().state(skillState).length();
    const float side = UniversalFunc::laydau(rival->node().worldPosition().x - node().worldPosition().x);
    // The absolute value keeps the size and drops the old direction: a scale of -2 with a side of
    // -1 stays -2, where a plain product would turn the fighter away.
    node().setScale({std::abs(node().scale().x) * side, node().scale().y});
    // From here until endSkill, isShootable refuses shots and UseSkill refuses a second start.
    UsingSkill = true;
    setSpecialWeapon(true);
    play(skillState);

    // Death cancels this component's calls, but a skill that has begun is seen through: its neighbour waits.
    startGenerator().callAfter(SkillApplyTime, [this] { ApplySkill(); });
    startGenerator().callAfter(length, [this] { endSkill(); });
    OnUseSkill();
    return true;
}

void QuiverlingController::ApplySkill() {
    // The rival may have fallen since the pose began. A living one is kept, otherwise the effect
    // goes to the first enemy left, or finds `rival` null.
    updateRival(false);
    OnApplySkill();
}

void QuiverlingController::endSkill() {
    UsingSkill = false;
    idle();
    setSpecialWeapon(false);
}
