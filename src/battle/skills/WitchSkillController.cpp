/*
 * Puts the fighter on a flying body that rides its latest arrow, and removes that body after the
 * flight.
 */
#include "battle/skills/WitchSkillController.h"

#include "battle/fighter/QuiverlingController.h"

void WitchSkillController::ApplySkill() {
    ArrowController* broom = Archer()->archer()->latestArrow;
    if (!broom) return;

    FlyStickmanController& body = spawn(*FlyPrefab);
    // Both listeners are in place before the flight starts, so even an immediate end is heard.
    body.onFlightEnded.add(*this, [this] { onLanded(); });
    body.onFlightEnded.add(body, [&body] { body.node().destroy(); });
    body.applyFlight(Archer()->node());
    body.ride(*broom);
}
