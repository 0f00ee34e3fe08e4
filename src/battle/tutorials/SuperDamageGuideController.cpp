/*
 * Opens the hint, and completes when the player's `onShootable` is raised while the hint is no
 * longer active in the tree.
 */
#include "battle/tutorials/SuperDamageGuideController.h"

#include "battle/fighter/DragConsoleController.h"

void SuperDamageGuideController::whenEnabled() {
    GuideStep::whenEnabled();
    superDamageGuideView->setActive(true);
}

void SuperDamageGuideController::whenDisabled() {
    // This must precede the base call, which empties `player`.
    if (player) player->onShootable.removeOwnedBy(*this);
    GuideStep::whenDisabled();
}

void SuperDamageGuideController::listenToPlayer() {
    player->onShootable.add(*this, [this] {
        if (!superDamageGuideView->isActiveInTree()) onGuideCompleted();
    });
}
