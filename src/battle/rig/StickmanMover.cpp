/*
 * Moves a physics body and has the fighter's holder copy its position on each update, while the
 * archer plays the walking animation. `resetPosition` works the other way round and aligns the
 * body with the holder, which keeps the first update from pulling the fighter to wherever the body
 * stood.
 */
#include "battle/rig/StickmanMover.h"

#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanUpdater.h"

void StickmanMover::whenCreated() {
    rigidBody_ = node().findBelow<RigidBody>();
    if (stickman) stickmanUpdater_ = stickman->findBelow<StickmanUpdater>();
    resetPosition();
}

void StickmanMover::resetPosition() {
    if (stickmanUpdater_) rigidBody_->node().setWorldPosition(stickmanUpdater_->node().worldPosition());
}

void StickmanMover::walk(float speed) {
    moving = true;
    rigidBody_->velocity = {speed, 0};
    // A speed of zero counts as walking forward.
    if (auto* archer = walker()) speed >= 0 ? archer->walkToWard() : archer->walkBackWard();
}

void StickmanMover::stopWalk() {
    moving = false;
    rigidBody_->velocity = {};
    if (auto* archer = walker()) archer->walkStop();
}

void StickmanMover::update() {
    // `walker` is null without a holder, so the check also guards the access after it.
    if (!walker() || !stickmanUpdater_->node().isActiveInTree()) return;
    stickmanUpdater_->node().setWorldPosition(rigidBody_->node().worldPosition());
}

QuiverlingController* StickmanMover::walker() const {
    const QuiverlingCharacter* fighter = stickmanUpdater_ ? stickmanUpdater_->stickman.get() : nullptr;
    return fighter && fighter->isAlive() ? fighter->archer() : nullptr;
}
