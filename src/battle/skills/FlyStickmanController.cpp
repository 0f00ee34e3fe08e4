/*
 * Swaps a fighter for a flying body and later swaps it back. `applyFlight` hides the passenger and
 * gives the body its type, direction, health and shield; `ride` then ties the body to an arrow,
 * and `lateUpdate` moves both along with it. Health changes run both ways between the two during
 * the flight. A hit, a lost arrow, the edge of the screen or a death all lead to `endFlight`,
 * which brings the passenger back and announces it.
 */
#include "battle/skills/FlyStickmanController.h"

#include "battle/Layers.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/fighter/ShieldController.h"
#include "battle/rig/StickmanMover.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace {

/// Above the screen does not count: what goes up comes back.
bool hasLeftScreen(Vec2 place) {
    const Rect screen = world().root().rect();
    return place.x < screen.min.x || place.x > screen.max.x || place.y < screen.min.y;
}

// A giver without a shield leaves the receiver's own in place; otherwise the receiver's old one
// goes first, so that it does not carry two. `lateUpdate` can therefore repeat the call, and a
// shield that the passenger gets in flight moves on to the body.
void handOverShield(const QuiverlingCharacter& from, QuiverlingCharacter& to) {
    ShieldController* shield = from.shield();
    if (!shield) return;
    if (ShieldController* older = to.shield()) older->node().destroy();
    shield->node().setParent(&to.node(), Keep::LocalPlacement);
}

}  // namespace

void FlyStickmanController::whenCreated() {
    stickmanUpdater_ = node().findBelow<StickmanUpdater>(Search::IncludeInactive);
    stickmanUpdater_->onArrowHit.add(*this, &FlyStickmanController::onArrowHit);
    stickmanUpdater_->onDie.add(*this, &FlyStickmanController::passengerDie);
    stickmanUpdater_->onHealthChange.add(
        *this, [this](float health, float, auto reason) { passOnHurt(health, reason); });
    contactCollider_ = stickmanUpdater_->node().child("Collider").get<Collider>();
    // It serves as a shape for `pushOut` to measure with, not as something to collide with.
    contactCollider_->setEnabled(false);
}

void FlyStickmanController::firstFrame() {
    // `applyFlight` sets the passenger before it activates the node, so a body that is already in
    // use is not switched off here.
    if (!passenger_) node().setActive(false);
}

void FlyStickmanController::applyFlight(Node& passenger) {
    passenger_ = passenger.get<QuiverlingCharacter>();
    stickmanPassenger_ = passenger.findAbove<StickmanUpdater>();
    node().setActive(true);
    stickmanUpdater_->updateType(stickmanPassenger_->normalType);
    stickmanUpdater_->setWatchRight(!passenger_->facesLeft());
    stickmanUpdater_->node().setWorldPosition(passenger.worldPosition());
    copyHealth();
    handOverShield(*passenger_, body());

    passenger_->health().onHealthChange.add(*this, [this] { copyHealth(); });
    passenger_->onDie.add(*this, &FlyStickmanController::endFlight);
    // Stays set for the whole flight; `endFlight` clears it.
    passenger_->archer()->UsingSkill = true;
    passenger.setActive(false);
}

void FlyStickmanController::ride(ArrowController& arrow) {
    arrow_ = arrow;
    // Wired listeners hear first, so the passenger is back in time to be credited with a kill.
    arrow.onHit.wire(*this, &FlyStickmanController::onArrowHit);
}

void FlyStickmanController::lateUpdate() {
    if (!passenger_ || !arrow_ || hasLeftScreen(arrow_->node().toWorld(saddle))) return stopFlight();
    follow(arrow_->node());
    passenger_->node().setWorldPosition(stickmanUpdater_->node().worldPosition());
    handOverShield(*passenger_, body());
}

void FlyStickmanController::follow(const Node& arrow) {
    stickmanUpdater_->node().setWorldPosition(arrow.toWorld(saddle) - seat);
    Node& rig = body().archer()->node();
    rig.setRotation(arrow.worldRotation());
    // Turns the rig about `seat` instead of its own origin: a point p of the rig lands at
    // p.rotated(angle) + position, so `seat` maps to itself. With a seat of (0, 2) and a quarter
    // turn counterclockwise, the rotated seat is (-2, 0) and the position becomes (2, 2).
    rig.setPosition(seat - seat.rotated(arrow.worldRotation()));
}

void FlyStickmanController::copyHealth() {
    HealthController& health = body().health();
    health.maximumHealth = passenger_->health().maximumHealth;
    health.currentHealth = passenger_->health().currentHealth;
    health.updateUI();
}

void FlyStickmanController::passOnHurt(float health, QuiverlingCharacter::HealthChangeType reason) {
    // A killing hit is passed on by `passengerDie`.
    if (!passenger_ || health <= 0) return;
    passenger_->healthChanges.push_back(reason);
    // Turns the body's new value into a change: with the body at 30 and the passenger still at 80,
    // it adds -50.
    passenger_->health().addHealth(health - passenger_->health().currentHealth);
}

void FlyStickmanController::onArrowHit(float, ArrowController& arrow, const Contact& coll) {
    if (passenger_ && coll.other->find<LandingPlace>()) {
        Node& feet = stickmanUpdater_->node();
        feet.setWorldPosition(arrow.node().worldPosition());
        // Needs the placement above, since `pushOut` measures the overlaps where the body is now.
        feet.setWorldPosition(feet.worldPosition() + pushOut());
        // The holder has to move as well, because `stopFlight` puts the passenger at its holder's
        // origin.
        stickmanPassenger_->node().setWorldPosition(feet.worldPosition());
        if (auto* mover = stickmanPassenger_->node().findAbove<StickmanMover>()) mover->resetPosition();
    }
    stopFlight();
}

Vec2 FlyStickmanController::pushOut() const {
    Vec2 sum;
    const LayerMask solid = physics().collisionMask(layers::kPhysicsWorld);
    // The ways out add up: overlaps that ask for (0, 1) and (0.5, 0) move the body by (0.5, 1).
    for (const Intrusion& intrusion : physics().intrusions(*contactCollider_, solid))
        sum += intrusion.wayOut();
    return sum;
}

void FlyStickmanController::stopFlight() {
    if (passenger_) {
        // Must come before `endFlight`, which clears `passenger_`. The zero is local to the
        // holder.
        passenger_->node().setPosition({});
        stickmanPassenger_->setWatchRight(stickmanUpdater_->watchRight);
    }
    endFlight();
}

void FlyStickmanController::passengerDie() {
    QuiverlingCharacter* passenger = passenger_;
    if (!passenger) return;
    // Brings the passenger back and drops the listener on its `onDie` first, so that `die` below
    // runs on an active fighter and does not lead back into `endFlight`. The local pointer is
    // needed because this call clears the member.
    endFlight();
    if (!body().healthChanges.empty()) passenger->healthChanges.push_back(body().healthChanges.back());
    passenger->lastHitHeadshot = body().lastHitHeadshot;
    passenger->lastImpactInfo.reset();
    passenger->die();
}

void FlyStickmanController::endFlight() {
    // A finished flight leaves the node inactive, so a further call does nothing.
    if (!node().isActive()) return;
    // The member is empty before the passenger wakes, so `passOnHurt` and `passengerDie` have no
    // effect if anything below triggers them.
    if (QuiverlingCharacter* passenger = std::exchange(passenger_, nullptr)) {
        passenger->health().onHealthChange.removeOwnedBy(*this);
        passenger->onDie.removeOwnedBy(*this);
        passenger->node().setActive(true);
        passenger->archer()->UsingSkill = false;
        passenger->archer()->idle();
        if (passenger->isAlive()) handOverShield(body(), *passenger);
    }
    if (arrow_) arrow_->node().destroy();
    onFlightEnded();
    node().setActive(false);
}
