#pragma once

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "CoreWait.h"
#include "engine/base/GameTime.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Painter.h"
#include "playtest/Playtest.h"

/// Plays like a `Playtest` for a bot, and times each frame, with its draw list if `paint`, but not the bot's
/// looking. Painted, a frame's time is that of its logic, physics, draw list and rasterising, without the
/// graphics device.
class TimedFrames {
public:
    TimedFrames(Playtest& game, bool paint) : game_(game), paint_(paint) {}

    std::vector<Playtest::SeenFighter> fighters() const { return game_.fighters(); }
    void wait(float duration) {
        const double end = gameTime().realNow() + duration - 0.5 / Playtest::kFramesPerSecond;
        while (gameTime().realNow() < end) time([this] { game_.frame(); });
    }
    /// One frame, the switch to the scene with it.
    void load(const std::string& scene) {
        time([&] { game_.load(scene); });
    }
    void press(Vec2 at, int finger) {
        time([&] { game_.press(at, finger); });
    }
    void move(Vec2 to, int finger) {
        time([&] { game_.move(to, finger); });
    }
    void release(Vec2 at, int finger) {
        time([&] { game_.release(at, finger); });
    }
    void tap(Vec2 at) {
        press(at, 0);
        release(at, 0);
    }

    /// Of each frame: how long it took, and how long of that its thread waited for a core.
    std::vector<double> milliseconds;
    std::vector<double> queuedMilliseconds;
    int mostDrawCalls = 0;

private:
    template <class Frame>
    void time(Frame frame) {
        const double queuedBefore = coreWaitMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        frame();
        if (paint_) Painter(atlas_, list_).scene();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        queuedMilliseconds.push_back(coreWaitMilliseconds() - queuedBefore);
        mostDrawCalls = std::max(mostDrawCalls, static_cast<int>(list_.batches().size()));
    }

    Playtest& game_;
    bool paint_;
    Atlas atlas_;
    DrawList list_;
};

inline double percentile(std::vector<double> values, double fraction) {
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// Reports the frames from `first` on, of which the first makes what the rest show, as the first of a scene
/// or the opening of a popup does: that first one, the worst after it and the 99th percentile after it. The
/// aim is 4 ms for every one after the first. On a busy machine a frame also waits for a core now and then,
/// for as long as the kernel gives another task: the worst frame comes with how long it waited, and the worst
/// with that taken out.
inline void reportAfterFirst(benchmark::State& state, const TimedFrames& frames, std::size_t first = 0) {
    const std::span<const double> all = frames.milliseconds, queued = frames.queuedMilliseconds;
    if (all.size() < first + 2) return state.SkipWithError("Too few frames");
    const std::vector<double> after(all.begin() + first + 1, all.end());
    const auto worst = first + 1 + static_cast<std::size_t>(std::ranges::max_element(after) - after.begin());
    double worstUnqueued = 0;
    for (std::size_t frame = first + 1; frame < all.size(); ++frame)
        worstUnqueued = std::max(worstUnqueued, all[frame] - queued[frame]);
    state.counters["firstMs"] = all[first];
    state.counters["maxAfterFirstMs"] = all[worst];
    state.counters["p99AfterFirstMs"] = percentile(after, 0.99);
    state.counters["queuedInWorstMs"] = queued[worst];
    state.counters["maxUnqueuedAfterFirstMs"] = worstUnqueued;
}
