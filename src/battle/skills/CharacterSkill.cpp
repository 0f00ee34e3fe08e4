/*
 * Gives skills their common ground: it hooks `ApplySkill` to the fighter's event, finds a living
 * rival, and follows a ray to whatever stands first in the way. `walkRay` and `passesThrough` rely
 * on the fighter being there, which a non-null result of `livingRival` proves. Effects start from
 * the skill's origin, and so does the push of `strike`.
 */
#include "battle/skills/CharacterSkill.h"

#include "battle/Layers.h"
#include "battle/Stage.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/weapons/BoomController.h"
#include "engine/scene/Resources.h"

namespace {

/// What stops no arrow stops no ray either: the fighter's own last shot is often still in the line of fire.
constexpr LayerMask kUnnoticed = 1 << layers::kIntangible | 1 << layers::kPerch | 1 << layers::kProp |
                                 1 << layers::kArrowA | 1 << layers::kArrowB | 1 << layers::kStuckArrow;

}  // namespace

QuiverlingCharacter* CharacterSkill::Archer() const {
    if (!archer_) archer_ = node().findAbove<QuiverlingCharacter>();
    return archer_;
}

void CharacterSkill::firstFrame() {
    if (Archer()) Archer()->archer()->OnApplySkill.add(*this, &CharacterSkill::ApplySkill);
}

QuiverlingCharacter* CharacterSkill::livingRival() const {
    QuiverlingCharacter* rival = Archer() ? Archer()->archer()->rival.get() : nullptr;
    return rival && rival->isAlive() ? rival : nullptr;
}

CharacterSkill::RayEnd CharacterSkill::walkRay(QuiverlingCharacter& rival) const {
    const Vec2 center = centerOf(rival.node());
    const Node& ownRig = Archer()->archer()->node();
    for (const RayHit& hit : physics().raycastAll(origin(), center - origin(), kInfinity, {~kUnnoticed})) {
        Node& part = hit.collider->node();
        auto* fighter = part.findAbove<QuiverlingCharacter>();
        // The second test covers parts of the fighter's own rig that have no fighter above them.
        if (fighter == Archer() || part.isWithin(ownRig)) continue;
        // A fighter ends the ray at once, so `passesThrough`, which has side effects, is asked
        // about other colliders only.
        if (fighter || !passesThrough(*hit.collider)) return {fighter, part, hit.point};
    }
    // Nothing stopped the ray, so the rival counts as met at its center.
    return {&rival, rival.node(), center};
}

bool CharacterSkill::passesThrough(Collider& collider) const {
    auto* bomb = collider.node().findAbove<BoomController>();
    if (!bomb) return Archer()->_OnArrowTriggerEnter(nullptr, collider);
    bomb->OnBoomCollision(nullptr, nullptr);
    return true;
}

Node& CharacterSkill::spawn(const Node& prefab) const {
    Node& effect = instantiate(prefab, stageOf(node()));
    effect.setWorldPosition(origin());
    effect.setActive(true);
    return effect;
}

void StrikingSkill::strike(QuiverlingCharacter& target) const {
    // The direction has length 1, so distance does not weaken the throw: a target 3 to the right
    // and 4 up, with a `Force` of 1000, gets (600, 800).
    target.beHit(damage, origin(), (centerOf(target.node()) - origin()).normalized() * Force);
}
