// The game against the game server itself, both on the virtual clock, with another client as the competitor.

#include "core/prefs/GamePref.h"
#include "engine/storage/PreferenceStore.h"
#include "net/MatchTiming.h"
#include "net/support/VirtualNetwork.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/match/MatchSceneController.h"
#include "online/protocol/OnlineCommunicateLoginController.h"
#include "online/social/FOnUsername.h"
#include "server/GameServer.h"
#include "server/Server.h"
#include "server/support/ManualClock.h"
#include "server/support/TestPlayer.h"
#include "support/GameTest.h"

namespace {

using socketplugin::ShareNetWork;
using Milliseconds = std::chrono::milliseconds;

constexpr std::uint32_t kLoopback = 0x7F000001;

// Joins the game, the network and the server in one thread. Datagrams from the game go straight
// into the server, and its replies go back through the network by port, while playUntil() moves
// all the clocks.
class ServedMatchTest : public GameTest {
protected:
    ServedMatchTest() {
        ShareNetWork::configure({}, network.makePlatform());
        network.onSend = [this](std::uint16_t port, socketplugin::ByteView datagram) {
            server_.receive({kLoopback, port}, datagram);
        };
        // The clock moves before the tick, so the server handles each tick at the time it stands
        // for.
        network.every(server::GameServer::kTickPeriod, [this] {
            serverClock_.time += server::GameServer::kTickPeriod;
            server_.tick();
        });
        prefs().setString(FOnUsername::countryIDKey, "VN");
        FOnUsername::setUsername("Ánh");
    }
    ~ServedMatchTest() override {
        // The game has to go first: its connection uses the platform that the next line replaces,
        // and the network dies with this class, before the base class does.
        game.reset();
        ShareNetWork::configure({});  // Its client's platform belongs to the network.
    }

    /// Runs frames until the condition holds, with the network and the server keeping pace with the game.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, float timeout = 10) {
        const double end = gameTime().realNow() + timeout;
        while (!condition()) {
            if (gameTime().realNow() >= end) return false;
            game->frame();
            // The target is computed from the start, not summed frame by frame, so cutting to
            // whole milliseconds adds up no drift. Frames of 1/60 s would advance the network by
            // 16, 17 and 17 ms.
            const auto gameNow = std::chrono::duration<double>(gameTime().realNow() - start_);
            network.advance(std::chrono::duration_cast<Milliseconds>(gameNow) - network.now);
        }
        return true;
    }

    /// Logs in, and searches for a countdown match through the scene of the search.
    void searchCountdown() {
        // Each step waits for the one before: logging in needs an initialized connection, and the
        // search needs a completed login.
        auto& login = OnlineCommunicateLoginController::i();
        login.InitializeConnect();
        ASSERT_TRUE(playUntil([&] { return login.initialized; }));
        login.Login({.countryCode = "VN", .name = FOnUsername::getUsername()});
        ASSERT_TRUE(playUntil([&] { return login.inLogin.load(); }));
        // Tops the purse up to exactly the bet: with 300 coins held, 700 are added.
        game->giveCoins(1000 - GamePref::getCoin());
        // The mode and the bet are statics, so they are set before the load for the scene to find.
        OnlineLoadingCommunicate::mode = MatchType::Countdown;
        OnlineLoadingCommunicate::betCoin = 1000;
        game->load(scenes::kLoading);
    }

    // A second call would destroy the first rival, and with it the reference returned earlier.
    TestPlayer& addRival() {
        TestPlayer& rival = rival_.emplace("Жанна", 0, network.makePlatform());
        network.settle();
        rival.login();
        return rival;
    }

    // Declared before the server and the rival, which both use it, because members are destroyed
    // in reverse order.
    VirtualNetwork network;

private:
    double start_ = gameTime().realNow();
    // Declared before the server, which takes it in its constructor.
    ManualClock serverClock_;
    server::GameServer server_{
        serverClock_,
        {},
        server::Options{}.matchLength,
        [this](server::Address to, socketplugin::ByteView datagram) { network.deliver(to.port, datagram); }};
    std::optional<TestPlayer> rival_;
};

TEST_F(ServedMatchTest, ACountdownAgainstTheDefaultServerEndsWhenTheClockReadsZero) {
    searchCountdown();
    addRival().search(MatchType::Countdown);
    ASSERT_TRUE(playUntil([] { return world().sceneName() == scenes::kCountdown; }));

    const auto& scene = dynamic_cast<const MatchSceneController&>(*BattleSceneController::current());
    std::string clock;
    // Infinity means that zero is not showing. The last check alone would then pass, so the
    // clock's text is checked as well.
    double zeroShownAt = kInfinity;
    const auto resultCame = [&] {
        clock = textAt("Clock/Value");
        // Keeps the earliest moment of an unbroken run of 00:00; any other reading starts the
        // search again.
        zeroShownAt = clock == "00:00" ? std::min(zeroShownAt, gameTime().realNow()) : kInfinity;
        return scene.gameOverInfo.has_value();
    };
    // Two seconds of slack on top of the introduction and the countdown, so a result that fails to
    // come ends the wait.
    const auto longest = std::chrono::duration<float>(
        socketplugin::kMatchIntroduction + socketplugin::kCountdownLength + std::chrono::seconds(2));
    ASSERT_TRUE(playUntil(resultCame, longest.count()));
    // The clock shows 00:00 from one second before it runs out: the result comes no later than that.
    EXPECT_EQ(clock, "00:00");
    EXPECT_LE(gameTime().realNow() - zeroShownAt, 1.0);
}

}  // namespace
