/*
 * Moves an explosion to the stage and destroys it shortly after; the second kind also damages the
 * fighters its circle overlaps at that moment.
 */
#include "battle/weapons/ExplodeBehavior.h"

#include "battle/Stage.h"
#include "battle/fighter/CharacterDamageReceiver.h"
#include "core/ui/effects/BottleBreakAnimation.h"
#include "engine/physics/Physics.h"

void ExplodeBehavior::PlayParticle() {
    showCopyOnCanvas(node());
}

void ExplodeBehavior::firstFrame() {
    node().setParent(stageOf(node()));
    node().destroy(kDuration);
}

void ExplodeBehavior2::firstFrame() {
    ExplodeBehavior::firstFrame();
    const auto& blast = node().child("Physic").get<CircleCollider>();
    const float radius = blast.radius * std::abs(blast.node().worldScale().x);

    std::vector<CharacterDamageReceiver*> caught;
    for (const Collider* collider : physics().overlapCircle(blast.worldCenter(), radius)) {
        auto* receiver = collider->node().findAbove<CharacterDamageReceiver>();
        // Several colliders can lead to one receiver. Listing it once means that it takes 67 in
        // all, not 67 for each collider.
        if (receiver && std::ranges::find(caught, receiver) == caught.end()) caught.push_back(receiver);
    }
    for (CharacterDamageReceiver* receiver : caught) receiver->beHit(kDamage, nullptr);
}
