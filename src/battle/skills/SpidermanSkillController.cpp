#include "battle/skills/SpidermanSkillController.h"

#include "battle/fighter/FreezeElement.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "core/scene/SoundController.h"
#include "core/util/TweenAction.h"
#include "engine/scene/Resources.h"

namespace {

/// A fighter that is in ice as well stays still until that thaws.
void unwrap(QuiverlingCharacter& target, Node& web) {
    if (!target.node().findBelow<FreezeElement>()) target.setFreeze(false);
    web.destroy();
}

}  // namespace

void SpidermanSkillController::ApplySkill() {
    QuiverlingCharacter* rival = livingRival();
    if (!rival) return;
    const RayEnd end = walkRay(*rival);

    SpiderSilkController& thread = spawn(*SpiderSilkPrefab);
    thread.StartPosition = origin();
    thread.Destination = end.struck;
    thread.DestinationLocalPosition = end.localPoint();
    thread.OnFinish.add(*this, [this, target = Ref(end.target)] {
        if (target && target->isAlive()) wrap(*target);
    });
}

// The web lies below its target and ends with it, so its tween may hold on to both.
void SpidermanSkillController::wrap(QuiverlingCharacter& target) const {
    Node& web = instantiate(*SpiderWebPrefab, target.node());
    target.setFreeze(true);
    SoundController::play(AudioClip);

    const auto hold = [&target, &web](float) {
        if (!target.isAlive()) return unwrap(target, web);
        if (!target.freeze()) target.setFreeze(true);
    };
    TweenAction::addTweenAction(web, hold, {0, 1}, kWebSeconds).onFinish = [&target, &web] {
        unwrap(target, web);
    };
}
