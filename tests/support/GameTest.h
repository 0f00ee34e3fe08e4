#pragma once

#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/prefs/GuidePref.h"
#include "engine/base/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "menus/rewards/DailyRewardPref.h"
#include "menus/start/StartScreenNotificationController.h"
#include "playtest/Playtest.h"
#include "support/Faults.h"
#include "support/TemporaryFolder.h"

/// Noon on Monday, 15 June 2026.
constexpr WallClock::LocalTime kTestClockStart =
    std::chrono::local_days(std::chrono::year(2026) / 6 / 15) + std::chrono::hours(12);
/// Keeps a test away from a game server that happens to run on this machine.
constexpr std::uint16_t kPortOfNoServer = 9;

/// The whole game on a new profile, in English whatever the machine's language, played through `game`. The
/// battle's tutorials count as done. A fault that
/// the test does not take with `takeFaults` fails it.
class GameTest : public testing::Test {
protected:
    GameTest() {
        settings.profile = profile.path();
        settings.services.serverPort = kPortOfNoServer;
        if (const char* size = std::getenv("QUIVERLING_SHOT_SIZE")) {
            float w = 0, h = 0;
            if (std::sscanf(size, "%fx%f", &w, &h) == 2) settings.windowSize = {w, h};
        }
        restart();
        skipTutorials();
    }
    ~GameTest() override {
        game.reset();
        EXPECT_THAT(takeFaults(), testing::IsEmpty());
    }

    /// Those of the battle. `GuidePref::resetGuide` brings them back.
    static void skipTutorials() {
        for (const auto& guide :
             {GuidePref::isAimingGuided, GuidePref::isBoomGuided, GuidePref::isItemGuided})
            guide.setValue(true);
    }

    /// Quits and starts again on the same profile, with `settings` and `options` as they are now. As a new
    /// process would, the game then keeps only what the profile holds.
    void restart() {
        game.reset();
        game.emplace(settings, options);
    }

    /// Restarts as a player whom the start scene leaves in peace: its guide is done, today's reward counts as
    /// collected (nothing is paid), and no offer opens unasked.
    void settle() {
        GuidePref::isStartGuided.setValue(true);
        DailyRewardPref::setTodayRewarded();
        StartScreenNotificationController::SetNotificationQueue({});
        restart();
    }

    /// Replaces the scene with one that the test builds.
    void loadTestScene(World::SceneBuilder builder) {
        world().addScene("Test", std::move(builder));
        game->load("Test");
    }

    /// Runs frames until the condition holds, and says whether it came to that within the time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float timeout = 10) {
        const double end = gameTime().realNow() + timeout;
        while (!condition()) {
            if (gameTime().realNow() >= end) return false;
            game->frame();
        }
        return true;
    }

    bool canTap(const std::string& name) const { return game->findButton(name).has_value(); }

    /// Waits for the button to come within reach, then taps it.
    void tap(const std::string& name) {
        std::ignore = waitUntil([&] { return canTap(name); });
        game->tap(name);
    }

    /// The visible text whose path ends in `name`, or an empty one.
    std::string textAt(const std::string& name) const {
        for (const auto& text : game->texts()) {
            if (pathEndsIn(text.path, name)) return text.text;
        }
        return {};
    }
    bool shows(const std::string& words) const {
        return std::ranges::any_of(
            game->texts(), [&](const auto& text) { return text.text.find(words) != std::string::npos; });
    }

    /// Saves the frame as `name`.png in the folder that QUIVERLING_SHOTS names, if that is set.
    void snapshot(const std::string& name) {
        if (const char* folder = std::getenv("QUIVERLING_SHOTS"))
            game->shot(std::filesystem::path(folder) / (name + ".png"));
    }

    TemporaryFolder profile;
    Settings settings;
    PlaytestOptions options{.clockStart = kTestClockStart, .language = kEnglish};
    std::optional<Playtest> game;
};
