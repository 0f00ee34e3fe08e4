/*
 * Drops copies of randomly picked templates along the top edge of the node's rectangle. A routine
 * started on enabling does so at random intervals, and genNewItem() can also be called from
 * outside. Both pass the same checks before a copy is made.
 */
#include "battle/items/ItemSpawnController.h"

#include "battle/modes/PlayingSceneController.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"

void ItemSpawnController::genNewItem() {
    const bool betweenLives = PlayingSceneController::instance && !PlayingSceneController::playing;
    if (node().isActiveInTree() && !items.empty() && !betweenLives) genNewitem(*rng().pick(items));
}

void ItemSpawnController::whenEnabled() {
    if (delayFirst >= 0) start(keepDropping());
}

Routine ItemSpawnController::keepDropping() {
    const auto isPlaying = [this] { return playing; };
    for (float delay = delayFirst;; delay = getDelay()) {
        co_await until(isPlaying);
        co_await seconds(delay);
        // A hold may have begun during the delay, so the flag is checked again. The delay itself
        // runs on through a hold: a drop that fell due meanwhile comes at once afterwards.
        co_await until(isPlaying);
        genNewItem();
    }
}

void ItemSpawnController::genNewitem(const Node& item) {
    const Rect area = node().worldRect();
    const Vec2 before = item.worldPosition() - item.worldRect().min;
    const Vec2 after = item.worldRect().max - item.worldPosition();

    Node& pickup = instantiate(item, node());
    // The margins keep the whole item inside the width: in an area from 0 to 10, an item reaching
    // 1 left and 2 right of its position lands between 1 and 8.
    pickup.setWorldPosition({rng().real(area.min.x + before.x, area.max.x - after.x), area.max.y + before.y});
    pickup.setWorldRotation(0);
    pickup.setActive(true);
}

float ItemSpawnController::getDelay() const {
    return rng().real(delayRangeMin, delayRangeMax);
}

void ItemSpawnController::setPlaying(bool value) {
    playing = value;
    for (RigidBody* body : node().findAllBelow<RigidBody>()) body->simulated = value;
}
