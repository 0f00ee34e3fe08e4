/*
 * Swaps between a running countdown and the mark; `UpdateUI` subscribes itself to the countdown's
 * end, so the state is worked out afresh then.
 */
#include "menus/rewards/ReadyButton.h"

void ReadyButton::whenCreated() {
    countdownTemplate->node().setActive(false);
}

void ReadyButton::UpdateUI() {
    const float left = secondsLeft();
    mark->setActive(left <= 0);
    if (left <= 0 || left == kInfinity) return countdown_.drop();
    countdown_.restart(*countdownTemplate, left).onCountFinish.add(*this, &ReadyButton::UpdateUI);
}
