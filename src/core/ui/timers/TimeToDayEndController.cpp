/*
 * Writes the text at the first frame and then every second, working the time out afresh from the
 * wall clock each time.
 */
#include "core/ui/timers/TimeToDayEndController.h"

#include "engine/base/WallClock.h"
#include "engine/draw/Text.h"

namespace {

constexpr float kRefreshPeriod = 1;

}  // namespace

void TimeToDayEndController::firstFrame() {
    UpdateView();
    callEvery(kRefreshPeriod, kRefreshPeriod, [this] { UpdateView(); });
}

void TimeToDayEndController::UpdateView() {
    using std::chrono::days;
    Text* text = node().findBelow<Text>();
    if (!text || !node().isActiveInTree()) return;
    const WallClock::LocalTime now = wallClock().now();
    // Today's midnight plus a day, less now: 21:14:06 leaves 2:45:54, and midnight itself leaves
    // 24:00:00.
    const std::chrono::hh_mm_ss left(std::chrono::floor<days>(now) + days(1) - now);
    text->text =
        fmt::format("{}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count());
}
