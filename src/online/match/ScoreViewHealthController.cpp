/*
 * Shows a new health at once and, where `refillDelay` allows, refills an emptied bar later.
 */
#include "online/match/ScoreViewHealthController.h"

#include "engine/animation/StateAnimator.h"
#include "engine/draw/Image.h"

void ScoreViewHealthController::setHealth(float percentage) {
    // A pending refill would otherwise overwrite the newer health with a full bar.
    stopRoutines();
    const float health = std::isnan(percentage) ? 0 : clamp01(percentage);
    // Compares with the old fill, so it must precede the assignment: 0.8 to 0.5 triggers, 0.5 to
    // 0.8 does not.
    if (health < topImage->fillAmount) damage->trigger("damage");
    topImage->fillAmount = health;
    if (health == 0 && refillDelay >= 0) start(refill());
}

Routine ScoreViewHealthController::refill() {
    co_await realSeconds(refillDelay);
    topImage->fillAmount = 1;
}
