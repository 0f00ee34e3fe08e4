#pragma once

#include <gmock/gmock.h>

#include "net/MatchTiming.h"
#include "net/support/VirtualNetwork.h"
#include "server/GameServer.h"
#include "server/support/ManualClock.h"
#include "server/support/TestPlayer.h"
#include "support/TemporaryFolder.h"

namespace server {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The server and real clients on virtual time. Each client's sockets have their own ports, counted from 1.
class ServerFixture : public testing::Test {
protected:
    using Filter = std::function<bool(std::uint16_t clientPort, ByteView)>;

    ServerFixture() {
        restartServer();
        network.onSend = [this](std::uint16_t port, ByteView datagram) {
            if (!losesFromClient(port, datagram)) server_->receive({kClientHost, port}, datagram);
        };
        network.every(GameServer::kTickPeriod, [this] {
            clock.time += GameServer::kTickPeriod;
            server_->tick();
        });
    }

    void restartServer() {
        server_.emplace(clock, data.path(), socketplugin::kCountdownLength,
                        [this](Address to, ByteView datagram) {
                            if (!losesToClient(to.port, datagram)) network.deliver(to.port, datagram);
                        });
    }

    /// Starts a game and logs it in. What it heard on the way is still to be taken.
    TestPlayer& start(const std::string& name) {
        TestPlayer& player = players_.emplace_back(name, 0, network.makePlatform());
        network.settle();
        player.login();
        network.settle();
        return player;
    }

    TestPlayer& enter(const std::string& name) {
        TestPlayer& player = start(name);
        player.heard.take();
        return player;
    }

    /// Pairs the two, who are then at the start of the introduction.
    void pair(TestPlayer& one, TestPlayer& other, MatchType type, std::int64_t stake = 1000) {
        one.search(type, stake);
        other.search(type, stake);
        EXPECT_THAT(news(one), testing::Contains("found VN " + other.name + " 1 2 3 4"));
        EXPECT_THAT(news(other), testing::Contains("found VN " + one.name + " 1 2 3 4"));
    }

    /// What the player has heard since the last time, after letting `time` pass.
    Recorder::Lines news(TestPlayer& player, Milliseconds time = 0s) {
        network.advance(time);
        return player.heard.take();
    }

    /// Hands the server a datagram from any address, also one that no client of the fixture has.
    void receive(Address from, ByteView datagram) { server_->receive(from, datagram); }

    static bool nothing(std::uint16_t, ByteView) { return false; }
    static bool everything(std::uint16_t, ByteView) { return true; }

    TemporaryFolder data;
    VirtualNetwork network;
    ManualClock clock;
    Filter losesFromClient = nothing;
    Filter losesToClient = nothing;

private:
    static constexpr std::uint32_t kClientHost = 0x7F000001;

    std::optional<GameServer> server_;
    std::list<TestPlayer> players_;
};

}  // namespace server
