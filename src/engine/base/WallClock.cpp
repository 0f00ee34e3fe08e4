/*
 * Reads local time as UTC plus the zone's offset at that moment, or counts it from a fixed start.
 */
#include "engine/base/WallClock.h"

#include <ctime>

#include "engine/base/GameTime.h"

using namespace std::chrono;

WallClock::LocalTime WallClock::systemNow() {
    const auto utc = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // `tm_gmtoff` includes daylight saving: at 7200, 10:00 UTC gives 12:00.
    return LocalTime(floor<milliseconds>(utc.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

WallClock::LocalTime WallClock::now() const {
    if (!virtualStart_) return systemNow() + shift_;
    return *virtualStart_ + round<milliseconds>(duration<double>(gameTime().realNow())) + shift_;
}
