#include "content/fighters/FighterLooks.h"

#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanUpdater.h"
#include "content/fighters/Effects.h"
#include "content/fighters/Face.h"

namespace figure {
namespace {

/// Breaths for each unit across the arena. Breathing moves what arrows hit, so its phase is not left to
/// chance.
constexpr float kPhaseByPlace = 0.0137f;

}  // namespace

void FighterLooks::firstFrame() {
    if (const auto* holder = node().findAbove<StickmanUpdater>())
        secondsAsRagdoll_ = holder->onDieDestroyTime;
    const float phase = node().worldPosition().x * kPhaseByPlace;
    get<Animator>().state(QuiverlingController::idleState).setNormalizedTime(phase - std::floor(phase));
}

void FighterLooks::knockOut() {
    if (get<QuiverlingController>().alive) return;
    for (Face* face : node().findAllBelow<Face>()) face->knockOut();
    if (secondsAsRagdoll_ >= 0) fadeAway(node(), secondsAsRagdoll_);
}

}  // namespace figure
