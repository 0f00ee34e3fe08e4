#pragma once

#include <chrono>
#include <ctime>

namespace socketplugin {

/// What the clock on the wall shows here.
inline std::chrono::local_time<std::chrono::nanoseconds> localTimeNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::local_seconds(std::chrono::seconds(local.tm_gmtoff)) + now.time_since_epoch();
}

}  // namespace socketplugin
