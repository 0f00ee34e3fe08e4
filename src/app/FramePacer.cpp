#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::awaitNextFrame(int framesPerSecond) {
    // A late frame starts at once, but the frames after it do not rush to catch up.
    const auto due =
        std::max(lastFrame_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due);
    return std::chrono::duration<float>(due - std::exchange(lastFrame_, due)).count();
}
