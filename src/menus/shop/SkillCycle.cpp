#include "menus/shop/SkillCycle.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Random.h"

void SkillCycle::whenDisabled() {
    // A picture that is hidden in mid-skill would otherwise come back frozen in it.
    if (skeleton && skeleton->currentAnimation(0) != IdleKey) idle();
}

Routine SkillCycle::cycle() {
    while (true) {
        co_await realSeconds(cosmeticRng().real(SkillDelayTime.x, SkillDelayTime.y));
        skeleton->setAnimation(0, SkillKey, false);
        co_await realSeconds(SkillTime > 0 ? SkillTime : skeleton->animationLength(SkillKey));
        idle();
    }
}

void SkillCycle::idle() const {
    skeleton->setAnimation(0, IdleKey, true);
}
