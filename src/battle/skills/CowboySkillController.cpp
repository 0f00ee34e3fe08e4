/*
 * Fires a visible shot along the ray to the rival and deals the damage once the shot's flight time
 * is over.
 */
#include "battle/skills/CowboySkillController.h"

#include "battle/fighter/QuiverlingCharacter.h"

void CowboySkillController::ApplySkill() {
    QuiverlingCharacter* rival = livingRival();
    if (!rival) return;
    const RayEnd end = walkRay(*rival);

    AnimateShotController& shot = spawn(*ShotPrefab);
    shot.MuzzleParticle->setWorldPosition(origin());
    shot.Destination = end.struck;
    shot.DestinationLocalPosition = end.localPoint();
    // The target is fixed at firing. It is null for an obstacle, and it may die or vanish during
    // the flight, hence the second test.
    callAfter(shot.duration, [this, target = Ref(end.target)] {
        if (target && target->isAlive()) strike(*target);
    });
}
