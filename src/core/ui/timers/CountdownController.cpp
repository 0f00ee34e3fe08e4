/*
 * Lets two updates pass, then takes each frame's time off until none is left, raises the event and
 * removes itself.
 */
#include "core/ui/timers/CountdownController.h"

std::string CountdownController::secondsToString(float time) {
    const SplitTime parts = split(time);
    const std::string clock = fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
    return parts.hours().count() == 0 ? clock : fmt::format("{:02}:{}", parts.hours().count(), clock);
}

void CountdownController::update() {
    // This wait runs down even while `stop` is set.
    if (jumpFrame_ > 0) {
        --jumpFrame_;
        return;
    }
    if (stop) return;
    currentTime -= frameTime();
    if (currentTime > 0) return;
    onCountFinish();
    remove();
}
