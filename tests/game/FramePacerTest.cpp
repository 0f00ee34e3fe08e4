/*
 * Checks against the steady clock that the frame pacer keeps a loop from running fast and reports
 * a late frame's length.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(FramePacerTest, HoldsTheLoopToItsRateAndTellsOfALateFrameWithoutRushingAfterIt) {
    constexpr int kRate = 60;
    constexpr float kFrame = 1.f / kRate;
    FramePacer pacer;
    pacer.awaitNextFrame(kRate);

    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < 30; ++frame) pacer.awaitNextFrame(kRate);
    // Thirty waits must fill at least 29 frames, about 0.48 seconds; the spare frame allows for
    // the clock being read after the first wait.
    EXPECT_GE(secondsSince(start), 29 * kFrame) << "never faster than the rate";

    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_GE(pacer.awaitNextFrame(kRate), 0.1f) << "the game hears how long the late frame took";
    EXPECT_GE(pacer.awaitNextFrame(kRate), kFrame * 0.99f) << "and the next frame takes its full time";
}

}  // namespace
