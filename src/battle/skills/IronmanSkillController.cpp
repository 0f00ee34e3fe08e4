/*
 * Keeps a beam between the skill and the first thing in the line to the rival, aiming it anew at
 * each step of a tween.
 */
#include "battle/skills/IronmanSkillController.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "core/util/TweenAction.h"

void IronmanSkillController::ApplySkill() {
    const Ref<QuiverlingCharacter> rival = livingRival();
    if (!rival) return;
    burnt_ = nullptr;

    LazerController& beam = spawn(*LazerPrefab);
    // The skill and the rival may go before the beam does, so they are held as `Ref`. The tween
    // runs on the beam's own node, so a plain reference will do for that.
    const auto step = [self = Ref(this), rival, &beam](float) {
        if (!self || !self->aim(beam, rival)) beam.node().destroy();
    };
    // Places both ends right away, without waiting for the tween's first step.
    step(0);
    TweenAction::addTweenAction(beam.node(), step, {0, 1}, kBeamSeconds).onFinish = [&beam] {
        beam.node().destroy();
    };
}

bool IronmanSkillController::aim(LazerController& beam, QuiverlingCharacter* rival) {
    if (!rival || !Archer()) return false;
    const RayEnd end = walkRay(*rival);
    beam.LazerStart->setWorldPosition(origin());
    beam.LazerEnd->setWorldPosition(end.point);
    if (!end.target || !end.target->isAlive()) return true;
    // After the strike, the beam lives on as long as it meets the same fighter. An obstacle has
    // already returned true above, so it does not end the beam.
    if (burnt_) return burnt_ == end.target;

    burnt_ = end.target;
    strike(*end.target);
    return true;
}
