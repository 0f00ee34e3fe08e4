/*
 * Checks what the session does as time passes: keepalives, reconnects, giving up and resending.
 * network.advance moves a simulated clock, so the tests can name exact milliseconds and the ports
 * of the sockets made. The server is silent unless a test pushes something.
 */
#include "net/support/ClientFixture.h"

namespace socketplugin {
namespace {

using TimerSessionTest = ClientFixture;

// The first tick, and with it the first keepalive step, comes at 200 ms.

TEST_F(TimerSessionTest, ASilentServerGetsThreeReconnectsAndIsLostAfter36Seconds) {
    connect();
    network.advance(200ms);
    std::vector<int> socketsMade;
    for (int step = 0; step < 9; ++step) {
        EXPECT_EQ(session.connectState(), UdpConnectState::Connected) << "step " << step;
        socketsMade.push_back(network.latestPort());
        network.advance(4s);
    }
    // The second silent step, at 8.2 s, brings a new socket, as do those at 16.2 s and 24.2 s.
    // After the third reconnect no more follow.
    EXPECT_THAT(socketsMade, ElementsAre(1, 1, 2, 2, 3, 3, 4, 4, 4));
    EXPECT_EQ(session.connectState(), UdpConnectState::Lost);

    client.center.calllogout("d");
    push(compose(ServerCommand::Chat, "too late"));
    network.advance(30s);
    // The gaps at 8200, 16200 and 24200 are the steps that reconnected instead of sending. Nothing
    // follows 32200, because the session is lost at 36200.
    EXPECT_THAT(timesOf(ClientCommand::Keepalive), ElementsAre(200, 4200, 12200, 20200, 28200, 32200));
    EXPECT_THAT(sent(ClientCommand::Logout), IsEmpty());
    EXPECT_EQ(heard.datagrams, 0);

    // Being lost is not final: a full connect starts afresh.
    connect();
    network.advance(4s);
    EXPECT_EQ(session.connectState(), UdpConnectState::Connected);
}

TEST_F(TimerSessionTest, RepliesKeepTheConnectionWhateverTheWallClockDoes) {
    connect();
    for (int step = 0; step < 20; ++step) {
        // The wall clock jumps by two hours at every step, so a timeout measured by it would fire
        // or never come due.
        network.wallClockOffset = step % 2 ? 3'600'000 : -3'600'000;
        network.advance(4s);
        push(Message(ServerCommand::KeepaliveReply));
    }
    EXPECT_EQ(network.latestPort(), 1);
    EXPECT_EQ(session.connectState(), UdpConnectState::Connected);

    const auto keepalives = sent(ClientCommand::Keepalive);
    ASSERT_EQ(keepalives.size(), 20u);
    EXPECT_EQ(keepalives[1].message.ID, kNoAck);
    // The second keepalive leaves at 4200 ms with the clock an hour ahead: 3,600,000 + 4200.
    EXPECT_EQ(keepalives[1].message.buffer_data.array,
              hex("414B7F7400000000 00000000"));  // 3,604,200.0, then 0
}

TEST_F(TimerSessionTest, ASuspendedProgramHasLostItsConnection) {
    connect();
    network.advance(200ms);
    // Time moves on without any ticks, as when the machine sleeps. The next tick sees the gap and
    // gives up at once, without the usual reconnects.
    network.now += 10s;
    network.advance(200ms);
    EXPECT_EQ(session.connectState(), UdpConnectState::Lost);
}

TEST_F(TimerSessionTest, AFailingConnectIsRetriedEveryEightSecondsForEver) {
    network.connectsFail = true;
    connect();
    network.advance(80s + 200ms);
    EXPECT_EQ(session.connectState(), UdpConnectState::Completing);
    // The first attempt and ten retries in 80 s make 11 sockets, of which only the latest is still
    // open.
    EXPECT_EQ(network.latestPort(), 11);
    EXPECT_EQ(network.openSockets(), 1u);
    EXPECT_THAT(datagramsSent, IsEmpty());
}

TEST_F(TimerSessionTest, ARequestIsResentUntilItIsAcknowledgedOr24SecondsOld) {
    client.center.callchat("d", "made before the connect, never acknowledged");
    connect();
    client.center.calllogout("d");
    network.advance(1500ms);
    // Ack id 1 belongs to the logout, since the chat took 0. The unknown 99 must have no effect on
    // the chat.
    push(compose(ServerCommand::Ack, 1));
    push(compose(ServerCommand::Ack, 99));
    network.advance(30s);

    const auto logouts = sent(ClientCommand::Logout);
    ASSERT_THAT(timesOf(ClientCommand::Logout), ElementsAre(0, 1200));
    EXPECT_EQ(logouts[1].message.ID, logouts[0].message.ID);
    // A resend keeps its ack id, so the server can recognise it, but travels under a new message
    // id.
    EXPECT_GT(logouts[1].message.IDmessage, logouts[0].message.IDmessage);

    const auto chats = timesOf(ClientCommand::Chat);
    // One every 1200 ms from 1200 to 22800 makes 19. The next would fall at 24000, when the
    // request is too old.
    ASSERT_EQ(chats.size(), 19u);
    EXPECT_EQ(chats.front(), 1200);
    EXPECT_EQ(chats.back(), 22800);
}

}  // namespace
}  // namespace socketplugin
