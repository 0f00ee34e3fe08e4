/*
 * Reports the start value at the first frame, curved values while time runs, and the exact end
 * value before it removes itself.
 */
#include "core/util/TweenAction.h"

void TweenAction::firstFrame() {
    if (!action) return remove();
    if (onStart) onStart();
    action(range.x);
}

void TweenAction::update() {
    float step = gameTime().delta(timeBase_);
    if (clampDeltaTime > 0) step = std::min(step, clampDeltaTime);
    if (step == 0) return;

    currentTime += step;
    if (currentTime < duration) {
        action(mix(range.x, range.y, curve.evaluate(currentTime / duration)));
        return;
    }
    // Bypasses the curve, so the last value is `range.y` even if the curve ends elsewhere.
    action(range.y);
    if (onFinish) onFinish();
    remove();
}

void TweenAction::whenDestroyed() {
    if (onDestroy) onDestroy();
}
