#pragma once

#include <list>

#include "core/prefs/GuidePref.h"
#include "menus/rewards/DailyRewardPref.h"
#include "menus/start/StartSceneController.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/social/FOnUsername.h"
#include "server/Server.h"
#include "server/support/TestPlayer.h"
#include "support/GameTest.h"

/// The whole game, in real time, with a game server of its own on a free loopback port.
class OnlineGameTest : public GameTest {
protected:
    explicit OnlineGameTest(bool realtime = true) {
        startServer();
        settings.services.serverPort = serverOptions.port;
        options.realtime = realtime;
        restart();
        quietenMenus();
    }

    /// Keeps the menus' guide and popups out of the way.
    void quietenMenus() {
        GuidePref::isStartGuided.setValue(true);
        DailyRewardPref::setTodayRewarded();
        StartSceneController::lastNotificationTime = kInfinity;
        game->load(scenes::kStart);
    }

    /// Starts it anew, on the same port and data, with `serverOptions` as they are now.
    void startServer() {
        stopServer();
        serverOptions.port = server_.emplace(serverOptions).port();
    }
    void stopServer() { server_.reset(); }

    /// Leaves the start menu by its online button.
    void openLobby() { tap("onlinePlayButton"); }

    /// Goes as far as the choice of the mode.
    void logInAs(const std::string& name) {
        FOnUsername::setUsername(name);
        openLobby();
        ASSERT_TRUE(waitUntil([&] { return canTap("Countdown"); }));
        game->wait(0.4f);  // A tap would miss a panel that is still springing in.
    }

    /// Another player, who is logged in and does what the test says.
    TestPlayer& addRival(const std::string& name) {
        TestPlayer& rival =
            rivals_.emplace_back(name, serverOptions.port, socketplugin::makeSystemPlatform());
        EXPECT_TRUE(waitUntil(
            [&] { return rival.client.session.connectState() == socketplugin::UdpConnectState::Connected; }));
        rival.login();
        EXPECT_TRUE(waitUntil([&] { return !rival.client.rankings().liranking.empty(); }));
        return rival;
    }

    TemporaryFolder serverData;
    server::Options serverOptions{.port = 0, .data = serverData.path(), .country = "VN"};

private:
    std::optional<server::Server> server_;
    std::list<TestPlayer> rivals_;
};
