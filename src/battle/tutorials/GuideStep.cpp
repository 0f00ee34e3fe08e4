/*
 * Holds the battle still while a tutorial's node is active. Enabling switches the item spawners
 * off, pins the computer archer and looks for the player's fighter; `update()` searches again
 * whenever that reference is empty, and each find ends in `listenToPlayer()`. Disabling releases
 * the archer's spawner and switches the item spawners on again.
 */
#include "battle/tutorials/GuideStep.h"

#include "battle/ai/AutomaticSpawnController.h"
#include "battle/ai/AutomaticStickmanController.h"
#include "battle/fighter/DragConsoleController.h"
#include "battle/items/ItemSpawnController.h"
#include "engine/scene/World.h"

void GuideStep::whenEnabled() {
    blockArcher();
    for (const auto* spawner : world().findAll<ItemSpawnController>())
        itemSpawns_.emplace_back(spawner->node());
    for (const Ref<Node>& spawner : itemSpawns_) spawner->setActive(false);
    findPlayer();
}

void GuideStep::whenDisabled() {
    stopRoutines();
    player = nullptr;
    if (automaticSpawner_) automaticSpawner_->forGuide = false;
    // The exchange empties the list, so the next enabling collects afresh.
    for (const Ref<Node>& spawner : std::exchange(itemSpawns_, {})) {
        if (spawner) spawner->setActive(true);
    }
}

void GuideStep::update() {
    if (!player) findPlayer();
}

void GuideStep::blockArcher() {
    automaticSpawner_ = world().find<AutomaticSpawnController>();
    if (!automaticSpawner_) return;
    automaticSpawner_->setOriginPosition();
    automaticSpawner_->forGuide = true;
    if (auto* brain = automaticSpawner_->node().findBelow<AutomaticStickmanController>()) brain->remove();
}

void GuideStep::findPlayer() {
    player = world().find<DragConsoleController>();
    if (player) listenToPlayer();
}
