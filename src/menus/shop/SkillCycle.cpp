#include "menus/shop/SkillCycle.h"

#include "engine/animation/SkeletonAnimator.h"
#include "engine/base/Random.h"

void SkillCycle::whenDisabled() {
    // A picture that is hidden in mid-skill would otherwise come back frozen in it.
    if (skeleton && skeleton->currentAnimation(0) != IdleKey) idle();
}

Routine SkillCycle::cycle() {
    while (true) {
        co_await seconds(cosmeticRng().real(SkillDelayTime.x, SkillDelayTime.y), timeBase_);
        skeleton->setAnimation(0, SkillKey, false);
        co_await seconds(SkillTime > 0 ? SkillTime : skeleton->animationLength(SkillKey), timeBase_);
        idle();
    }
}

void SkillCycle::idle() const {
    skeleton->setAnimation(0, IdleKey, true);
}
