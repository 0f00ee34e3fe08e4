/*
 * Passes touches of the pickup on to the fighter they belong to. A relay on the node filters them
 * by tag, the fighter is looked for above the touching collider, and the pickup's own collider is
 * then handed to it as an arrow's hit would be. A touch with no fighter above it is ignored.
 */
#include "battle/items/HealthItemController.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "core/util/TriggerEnterExitCallback2D.h"

void HealthItemController::whenCreated() {
    auto& relay = node().add<TriggerEnterExitCallback2D>();
    relay.affectToParent = true;
    relay.acceptTags = affectTags;
    relay.onTriggerEnter.add(
        *this, [this](Node& pickup, Collider& touching) { onHealthItemCollide(pickup, touching); });
}

bool HealthItemController::setOwner(Node& taker) {
    // The base class refuses a second taker, so the node is destroyed for the first one only.
    if (!ItemInterface::setOwner(taker)) return false;
    node().destroy();
    return true;
}

void HealthItemController::onHealthItemCollide(Node& pickup, Collider& touching) {
    if (auto* fighter = touching.node().findAbove<QuiverlingCharacter>())
        onHealthItemCollide(pickup, *fighter);
}

void HealthItemController::onHealthItemCollide(Node& pickup, QuiverlingCharacter& fighter) {
    // As good as an arrow through it, of which only the first counts too.
    fighter._OnArrowTriggerEnter(nullptr, pickup.get<Collider>());
}
