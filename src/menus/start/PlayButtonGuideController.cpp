/*
 * Shows the pointer when enabled, and reports completion at the first touch.
 */
#include "menus/start/PlayButtonGuideController.h"

#include "core/ui/touch/RectTransformTouch.h"

void PlayButtonGuideController::whenEnabled() {
    itemTouched_ = playTouchGuideButton->onTouchDown.add(*this, [this] {
        onGuideCompleted();
        stopListening();
    });
    playTouchGuideView->setActive(true);
}

void PlayButtonGuideController::stopListening() {
    // Also runs on disabling, when the button may already be gone.
    if (playTouchGuideButton) playTouchGuideButton->onTouchDown.remove(itemTouched_);
}
