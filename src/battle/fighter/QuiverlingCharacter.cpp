// The fighter's make-up. Hits and death are in QuiverlingCharacterDamage.cpp, items in
// QuiverlingCharacterItems.cpp.

#include "battle/fighter/QuiverlingCharacter.h"

#include "battle/fighter/CharacterDamageReceiver.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/fighter/ShieldController.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/World.h"

void QuiverlingCharacter::whenCreated() {
    audioSource = node().add<AudioSource>();
    health().onDie.add(*this, [this] { die(); });
    archer()->onArrowTriggerEnter.add(*this, &QuiverlingCharacter::OnArrowTriggerEnter);
    auto& receiver = archer()->node().add<CharacterDamageReceiver>();
    receiver.onBeHit.add(*this, [this](float damage, const Contact* collision) { beHit(damage, collision); });
}

void QuiverlingCharacter::firstFrame() {
    if (!beHitSound) beHitSound = "behit";
    if (!dieSound) dieSound = "die";
    onUnfreeze.add(*archer(), &QuiverlingController::idle);
    health().lowHealthAlert = lowHealthAlert;
    // A drag that starts on a fighter must reach the aiming area behind it.
    for (Graphic* graphic : node().findAllBelow<Graphic>()) graphic->takesTouches = false;
}

HealthController& QuiverlingCharacter::health() const {
    return node().child("Health").get<HealthController>();
}

QuiverlingController* QuiverlingCharacter::archer() const {
    // Remembered, because the rig leaves this tree when it dies.
    if (!archer_) archer_ = node().findBelow<QuiverlingController>(Search::IncludeInactive);
    return archer_;
}

bool QuiverlingCharacter::isAlive() const {
    return archer() && archer()->alive;
}

bool QuiverlingCharacter::facesLeft() const {
    return archer() && archer()->node().scale().x < 0;
}

ShieldController* QuiverlingCharacter::shield() const {
    for (ShieldController* shield : node().findAllBelow<ShieldController>()) {
        if (!shield->isDoomed()) return shield;
    }
    return nullptr;
}

std::vector<QuiverlingCharacter*> QuiverlingCharacter::enemies() const {
    std::vector<QuiverlingCharacter*> fighters = world().findAll<QuiverlingCharacter>();
    std::erase_if(fighters, [this](const QuiverlingCharacter* other) {
        return other->node().layer == node().layer || !other->isAlive();
    });
    return fighters;
}

void QuiverlingCharacter::setFreeze(bool frozen) {
    // A thaw must not wake the animator of a ragdoll.
    if (isAlive()) archer()->anim().setEnabled(!frozen);
    frozen ? onFreeze() : onUnfreeze();
    freeze_ = frozen;
}
