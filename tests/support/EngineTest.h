#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "support/Faults.h"
#include "support/TemporaryFolder.h"

/// An engine without content, on a new profile and a virtual clock, speaking English whatever the machine's
/// language, with the drawing layer's budgets on a clock that the test drives. A fault that the test does not
/// take with `takeFaults` fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    /// Noon on Monday, 15 June 2026.
    static constexpr WallClock::LocalTime kStart =
        std::chrono::local_days(std::chrono::year(2026) / 6 / 15) + std::chrono::hours(12);

    EngineTest() { restart(); }
    ~EngineTest() override {
        engine.reset();
        EXPECT_THAT(takeFaults(), testing::IsEmpty());
    }

    /// A new engine on the same profile, with `setup` as it is now.
    void restart() {
        engine.reset();
        engine.emplace(setup);
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine->runFrame(kFrame);
    }
    void wait(float duration) { frames(static_cast<int>(std::lround(duration / kFrame))); }

    /// Each is one event and a frame.
    void press(Vec2 at, int finger = 0) { send(TouchEvent{TouchEvent::Kind::Press, at, finger}); }
    void move(Vec2 to, int finger = 0) { send(TouchEvent{TouchEvent::Kind::Move, to, finger}); }
    void release(Vec2 at, int finger = 0) { send(TouchEvent{TouchEvent::Kind::Release, at, finger}); }
    void send(InputEvent event) {
        input().post(std::move(event));
        frames();
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }

    TemporaryFolder profile;
    EngineSetup setup{.assetFolder = Engine::installedAssetFolder(),
                      .profileFolder = profile.path(),
                      .seed = 1,
                      .virtualClockStart = kStart,
                      .language = kEnglish,
                      .drivenBudgets = true};
    std::optional<Engine> engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << "), not (" << expected.x << ", " << expected.y
                     << ")";
    return distance(arg, expected) <= tolerance;
}
