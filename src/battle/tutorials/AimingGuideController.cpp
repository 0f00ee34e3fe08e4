/*
 * Runs the aiming lesson: it calms a computer-driven fighter if the scene has one, shows the hint
 * and previews the player's shots. A hit on a fighter completes the lesson, and a hit on something
 * else shows the hint again. Listening stops on completion and also when the step is disabled.
 */
#include "battle/tutorials/AimingGuideController.h"

#include "battle/ai/AutomaticStickmanController.h"
#include "battle/fighter/DragConsoleController.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanUpdater.h"
#include "core/scene/Popup.h"
#include "engine/scene/World.h"

void AimingGuideController::whenEnabled() {
    if (const auto* brain = world().find<AutomaticStickmanController>())
        start(putAtEase(brain->stickmanUpdater->stickman->archer()));
    GuideStep::whenEnabled();
    aimingGuideView->show();
}

void AimingGuideController::whenDisabled() {
    stopListening();
    GuideStep::whenDisabled();
    if (aimingGuideView && aimingGuideView->node().isActiveInTree()) aimingGuideView->hide();
}

void AimingGuideController::listenToPlayer() {
    player->showGuide = true;
    player->stickman->onArrowHit.add(
        *this, [this](float, ArrowController&, const Contact& hit) { onArrowHit(hit); });
}

void AimingGuideController::stopListening() {
    // Both `onArrowHit` and `whenDisabled` lead here, so it has to bear a second call, and a
    // player or fighter that is gone.
    if (!player) return;
    player->showGuide = false;
    if (player->stickman) player->stickman->onArrowHit.removeOwnedBy(*this);
}

void AimingGuideController::onArrowHit(const Contact& hit) {
    if (!hit.other->node().findAbove<QuiverlingController>()) return aimingGuideView->show();
    onGuideCompleted();
    stopListening();
}

// More than once, since a draw that its brain began may still be posing it.
Routine AimingGuideController::putAtEase(Ref<QuiverlingController> archer) {
    // Three rounds with pauses of 0.1 seconds cover about 0.3 seconds. The fighter may die or
    // vanish in a pause, so the loop tests it again before each `idle`.
    constexpr int kTimes = 3;
    constexpr float kPause = 0.1f;
    for (int i = 0; i < kTimes && archer && archer->alive; ++i) {
        archer->idle();
        co_await seconds(kPause);
        co_await endOfFrame();
    }
}
