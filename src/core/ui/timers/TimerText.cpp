#include "core/ui/timers/TimerText.h"

#include "engine/draw/Text.h"

namespace {

constexpr float kRefreshPeriod = 0.2f;
/// Some thirty years. A stored time may be any float, which no count of milliseconds holds.
constexpr float kLongestTime = 1e9f;

}  // namespace

TimerText::SplitTime TimerText::split(float time) {
    const std::chrono::duration<double> span(time > 0 ? std::min(time, kLongestTime) : 0);
    return SplitTime(std::chrono::round<std::chrono::milliseconds>(span));
}

void TimerText::begin(float startTime) {
    if (!text) text = get<Text>();
    if (std::isnan(currentTime)) currentTime = startTime;
    text->text = format(currentTime);
}

void TimerText::whenEnabled() {
    // Hiding a node ends its routines, so each showing starts the refresh anew.
    stopRoutines();
    start(keepRefreshing());
}

Routine TimerText::keepRefreshing() {
    co_await nextFrame();
    while (true) {
        if (text && !stop) text->text = format(currentTime);
        co_await seconds(kRefreshPeriod, refreshBase_);
    }
}
