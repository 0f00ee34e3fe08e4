/*
 * Leads the player through the aiming, bomb and item lessons in that order, and congratulates at
 * the end. Each lesson has a stored preference that marks it as done, so `teach` skips what was
 * finished earlier. `lead` first lets the scene settle and, if aiming is still to be learnt under
 * the wrong setup, opens the playing scene again instead of teaching.
 */
#include "battle/tutorials/GamePlayGuideController.h"

#include "battle/items/ItemPanelButton.h"
#include "battle/modes/PlayingSceneController.h"
#include "battle/tutorials/AimingGuideController.h"
#include "battle/tutorials/BoomGuideController.h"
#include "battle/tutorials/SuperDamageGuideController.h"
#include "core/catalogue/WeaponPref.h"
#include "core/prefs/GamePref.h"
#include "core/prefs/GuidePref.h"
#include "core/scene/SceneManager.h"
#include "core/util/UniGOFunc.h"
#include "engine/base/Letters.h"
#include "engine/scene/World.h"

namespace {

// In seconds.
constexpr float kCheckPeriod = 0.1f;
constexpr float kAfterAiming = 0.5f;
constexpr float kAfterBomb = 1;
/// Long enough for the next fighter to stand.
constexpr float kAfterDeadlyBomb = 3;
constexpr float kBeforeCongratulation = 0.8f;

/// Until both sides stand.
Routine settle() {
    for (int i = 0; i < 2; ++i) {
        co_await seconds(0.01f);
        co_await endOfFrame();
    }
}

bool hasAnythingToLearn() {
    return !GuidePref::isAimingGuided.getValue() || !GuidePref::isBoomGuided.getValue() ||
           !GuidePref::isItemGuided.getValue();
}

/// The pull that the aiming tutorial shows is that of the bow, from the left.
bool isSetUpForAiming() {
    // Index 0 is the first weapon, the one that `restartForAiming` makes active.
    return WeaponPref::GetNextUseWeapon() == 0 &&
           equalIgnoringCase(world().sceneName(), scenes::kPlayingLeft);
}

// The weapon and the hand are stored before the scene is opened, so that it starts with them.
void restartForAiming() {
    WeaponPref::weapons().front().setActive();
    GamePref::setLeftHand(true);
    SceneManager::playingScene();
}

}  // namespace

Routine GamePlayGuideController::lead() {
    inGuide = false;
    co_await settle();
    inGuide = true;
    if (!GuidePref::isAimingGuided.getValue() && !isSetUpForAiming()) co_return restartForAiming();

    // With nothing left to learn, the guide just switches itself off, without congratulations.
    if (hasAnythingToLearn()) {
        co_await teach();
        co_await seconds(kBeforeCongratulation);
        congratulationView->setActive(true);
        debugLog("Done guide");
    }
    node().setActive(false);
}

Routine GamePlayGuideController::teach() {
    if (!GuidePref::isAimingGuided.getValue()) {
        co_await run(aimGuide, GuidePref::isAimingGuided);
        co_await seconds(kAfterAiming);
    }
    if (!GuidePref::isBoomGuided.getValue()) {
        itemPanelButton->showPanel();  // The hint points to the shield.
        co_await run(boomGuide, GuidePref::isBoomGuided);
        // Read only after the bomb has gone off: a player who survived it waits 1 second, one who
        // died waits 3.
        co_await seconds(PlayingSceneController::instance->playerAlive ? kAfterBomb : kAfterDeadlyBomb);
    }
    if (!GuidePref::isItemGuided.getValue()) {
        itemPanelButton->showPanel();
        co_await run(superDamageGuide, GuidePref::isItemGuided);
    }
}

Routine GamePlayGuideController::run(Ref<GuideStep> tutorial, GameBooleanPreference done) {
    // Clears listeners added by an earlier run, so they do not pile up.
    tutorial->onGuideCompleted.removeAdded();
    // Added before the step is activated, so even a lesson that completes at once is recorded. The
    // loop below waits for the stored value, not for the event itself.
    tutorial->onGuideCompleted.add(*this, [done] { done.setValue(true); });
    UniGOFunc::SingleActive(tutorial->node());
    while (!done.getValue()) co_await seconds(kCheckPeriod);
}
