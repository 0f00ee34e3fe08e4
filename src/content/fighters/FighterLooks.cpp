#include "content/fighters/FighterLooks.h"

#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanArmorUpdate.h"
#include "battle/rig/StickmanColorChange.h"
#include "battle/rig/StickmanUpdater.h"
#include "content/fighters/Costume.h"
#include "content/fighters/Effects.h"
#include "content/fighters/Face.h"
#include "engine/base/Random.h"

namespace figure {
namespace {

/// Breaths for each unit across the arena. Breathing moves what arrows hit, so its phase is not left to
/// chance.
constexpr float kPhaseByPlace = 0.0137f;

}  // namespace

void FighterLooks::firstFrame() {
    if (const auto* holder = node().findAbove<StickmanUpdater>())
        secondsAsRagdoll_ = holder->onDieDestroyTime;
    auto* fighter = node().findAbove<QuiverlingCharacter>();
    const bool undressed = !node().findBelow<ArmorUpdateRegister>();
    if (fighter && undressed && node().layer == layers::kStickmanB) disguise(*fighter);

    const float phase = node().worldPosition().x * kPhaseByPlace;
    get<Animator>().state(QuiverlingController::idleState).setNormalizedTime(phase - std::floor(phase));
}

// Looks and voice alone: its health stays a plain archer's, and it gets no skill.
void FighterLooks::disguise(QuiverlingCharacter& fighter) {
    const auto costumed = characters().subspan(1);
    const Character& character = cosmeticRng().pick(costumed);
    for (const auto& [bone, color] : colorsOf(character))
        StickmanColorChange(color).ApplyColor(node().child(bones::path(bone)));
    addCostume(node(), character);
    fighter.beHitSound = character.voice("behit");
    fighter.dieSound = character.voice("die");
}

void FighterLooks::knockOut() {
    if (get<QuiverlingController>().alive) return;
    // A flinch that went on would twist the limbs against their hinges.
    get<Animator>().stop(QuiverlingController::beHitState);
    for (Face* face : node().findAllBelow<Face>()) face->knockOut();
    if (secondsAsRagdoll_ >= 0) fadeAway(node(), secondsAsRagdoll_);
}

}  // namespace figure
