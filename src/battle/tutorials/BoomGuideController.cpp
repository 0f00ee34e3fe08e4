/*
 * Drops one bomb after another above the player until one explodes, which completes the lesson and
 * hides the hint.
 */
#include "battle/tutorials/BoomGuideController.h"

#include "battle/fighter/DragConsoleController.h"
#include "battle/rig/StickmanUpdater.h"
#include "battle/weapons/BoomController.h"
#include "core/util/UniGOFunc.h"
#include "engine/scene/Resources.h"

void BoomGuideController::whenEnabled() {
    GuideStep::whenEnabled();
    // Reset before the routine starts, or a step that is enabled again would drop no bomb.
    exploded_ = false;
    start(bombUntilExploded());
}

// A bomb that misses everything is followed by another, or the tutorial would never end.
Routine BoomGuideController::bombUntilExploded() {
    while (!exploded_) {
        // `dropBomb` reads the player's position, so each round waits until there is one.
        co_await until([this] { return player != nullptr; });
        boomGuideView->setActive(true);
        const Ref bomb = dropBomb();
        bomb->onExplode.add(*this, [this] {
            exploded_ = true;
            onGuideCompleted();
            boomGuideView->setActive(false);
        });
        // The `Ref` turns null when the bomb is gone, exploded or not; `exploded_` then decides
        // whether another follows.
        co_await until([&] { return !bomb; });
    }
}

BoomController& BoomGuideController::dropBomb() {
    Node& canvas = UniGOFunc::frontCanvas();
    BoomController& bomb = instantiate(*boomPrefab, &canvas);
    bomb.node().setSiblingIndex(0);
    // With the fighter at x = -4 and the canvas reaching up to 5, the bomb starts at (-4, 5).
    bomb.node().setWorldPosition(
        {player->stickman->stickman->node().worldPosition().x, canvas.worldRect().max.y});
    return bomb;
}
