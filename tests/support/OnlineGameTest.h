#pragma once

#include <list>

#include "online/lobby/OnlineSceneManager.h"
#include "online/social/FOnUsername.h"
#include "server/Server.h"
#include "server/support/TestPlayer.h"
#include "support/GameTest.h"

/// The whole game, in real time, with a game server of its own on a free loopback port.
class OnlineGameTest : public GameTest {
protected:
    OnlineGameTest() {
        setenv("no_proxy", "127.0.0.1", 1);
        startServer();
        settings.services.serverPort = serverOptions.port;
        options.realtime = true;
        restart();
    }

    /// Starts it anew, on the same port and data, with `serverOptions` as they are now.
    void startServer() {
        stopServer();
        serverOptions.port = server_.emplace(serverOptions).port();
    }
    void stopServer() { server_.reset(); }

    /// Loads the lobby with none of the menus' popups in the way.
    void openLobby() {
        game->load(scenes::kLobby);
        game->frame();
        for (Node* popup : world().findNode("Popups")->children()) {
            if (popup->isActive()) popup->destroy();
        }
        game->frame();
    }

    /// Goes as far as the choice of the mode.
    void logInAs(const std::string& name) {
        FOnUsername::setUsername(name);
        openLobby();
        ASSERT_TRUE(waitUntil([&] { return canTap("Countdown"); }));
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
