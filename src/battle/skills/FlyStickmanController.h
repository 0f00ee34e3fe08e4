#pragma once

#include "battle/rig/StickmanUpdater.h"

/// Marks a collider on which a flight may end.
class LandingPlace : public Component {};

/// A flying body that stands in for a fighter while it rides an arrow. Below it lies a holder with an
/// immortal fighter and the child "Collider", the room that the passenger needs where it is set down.
///
/// The hidden passenger travels along, so it stays the one that its scene, its drag control and its items
/// deal with. The two share their health and their shield.
class FlyStickmanController : public Component {
public:
    /// Where the body sits: in the arrow's space, and in its own.
    Vec2 saddle;
    Vec2 seat;

    /// The passenger is back, alive or dead.
    Event<> onFlightEnded;

    /// Takes the place of the fighter on that node.
    void applyFlight(Node& passenger);
    /// Carries the body along with the arrow. One that is lost, or leaves the screen, stops the flight.
    void ride(ArrowController& arrow);
    /// Sets the passenger down where the arrow is, if that is a `LandingPlace`; else stops the flight.
    void onArrowHit(float damage, ArrowController& arrow, const Contact& coll);
    /// Puts the passenger back on its holder, which has not come along.
    void stopFlight();
    void passengerDie();

private:
    void whenCreated() override;
    void firstFrame() override;
    void lateUpdate() override;

    QuiverlingCharacter& body() const { return *stickmanUpdater_->stickman; }
    void copyHealth();
    void passOnHurt(float health, QuiverlingCharacter::HealthChangeType reason);
    void follow(const Node& arrow);
    /// The move that takes the body out of the scenery.
    Vec2 pushOut() const;
    void endFlight();

    Ref<StickmanUpdater> stickmanUpdater_;
    Ref<Collider> contactCollider_;
    Ref<StickmanUpdater> stickmanPassenger_;
    Ref<QuiverlingCharacter> passenger_;
    Ref<ArrowController> arrow_;
};
