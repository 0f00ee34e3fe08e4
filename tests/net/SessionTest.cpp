/*
 * Drives one session over the simulated network and checks what it keeps between messages:
 * acknowledged ids, unfinished frames, old sockets and the server's clock. Tests feed it datagrams
 * with push and deliver, move time with network.advance, and read the results from heard and sent.
 * The difference between connect(), a full new start, and ConnectUDP(false), which carries state
 * over, runs through several of them.
 */
#include <random>

#include "net/support/ClientFixture.h"

namespace socketplugin {
namespace {

using SessionTest = ClientFixture;

// Long enough to need two datagrams: 20 letters take 40 bytes, and with the frame's own fields
// that exceeds one chunk of 44.
const std::string kTwoPartLine = "abcdefghijklmnopqrst";

Message chat(std::string_view text) {
    return compose(ServerCommand::Chat, text);
}

TEST_F(SessionTest, TheFirstRequestIsMessageOneWithAckIdZero) {
    connect();
    client.center.calllogout("abc");
    network.settle();

    // The chunk length 0x18 is the whole frame: 1 + 1 + 4 + 4 + 10 + 4 = 24 bytes. The payload's
    // ten are the count, three letters and the closing 0000.
    Bytes expected = hex("00000001 01 01 18  02 00 00000000 0000000A 0003 0061 0062 0063 0000 00000000");
    expected.resize(kDatagramSize);
    EXPECT_THAT(datagramsSent, ElementsAre(expected));
}

TEST_F(SessionTest, ARepeatedMessageIsAcknowledgedAgainButDispatchedOnceUntilAFullConnect) {
    connect();
    push(chat("a"), 5);
    push(chat("a"), 5);
    // This reconnect keeps the list of ids already seen, so the third copy is acknowledged but not
    // dispatched.
    session.ConnectUDP(false);
    network.settle();
    push(chat("a"), 5);
    EXPECT_THAT(heard.take(), ElementsAre("chat a"));

    const auto acks = sent(ClientCommand::Ack);
    ASSERT_EQ(acks.size(), 3u);
    EXPECT_EQ(acks[2].message.buffer_data.array, hex("00000005"));
    // An acknowledgement asks for none itself, or the two sides would go on answering each other.
    EXPECT_EQ(acks[2].message.ID, kNoAck);

    connect();
    push(chat("a"), 5);
    EXPECT_THAT(heard.take(), ElementsAre("chat a"));
}

TEST_F(SessionTest, PartsJoinInAnyOrderAndEveryDatagramCountsAsASignOfLife) {
    connect();
    const auto parts = datagramsOf(chat(kTwoPartLine));
    ASSERT_EQ(parts.size(), 2u);
    deliver(parts[1]);
    deliver(hex("BAD0"));
    push(Message(ServerCommand::Ack));
    deliver(parts[0]);
    EXPECT_THAT(heard.take(), ElementsAre("chat " + kTwoPartLine));
    // Two parts, two bytes of junk and an Ack without an id make four, although only one message
    // came of them.
    EXPECT_EQ(heard.datagrams, 4);
    EXPECT_THAT(sent(ClientCommand::Ack), IsEmpty());
}

TEST_F(SessionTest, UnfinishedFramesAreForgottenOldestFirst) {
    connect();
    const auto oldest = datagramsOf(chat(kTwoPartLine + "1"));
    deliver(oldest[0]);
    // These first halves stay unfinished and crowd out the oldest, while the recent one after them
    // still finds its second half.
    for (int i = 0; i < 5000; ++i) deliver(datagramsOf(chat(kTwoPartLine))[0]);
    const auto recent = datagramsOf(chat(kTwoPartLine + "2"));
    deliver(recent[0]);

    deliver(oldest[1]);
    deliver(recent[1]);
    EXPECT_THAT(heard.take(), ElementsAre("chat " + kTwoPartLine + "2"));
}

TEST_F(SessionTest, AFrameOfTooManyPartsIsRefusedAndLoggedOnce) {
    connect();
    std::mt19937 random(1);
    // 8000 random code units are 16,000 bytes that hardly compress, well above the 11,220 that 255
    // datagrams can carry.
    std::u16string noise(8000, 0);
    std::ranges::generate(noise, random);
    Message huge(ClientCommand::Chat);
    myIO::writeString(noise, huge);

    testing::internal::CaptureStderr();
    session.sendMessageUDP(huge, Delivery::Reliable);
    network.advance(3s);
    // The pattern must match the whole output, so a second line from a later resend would fail the
    // test.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Command 53 not sent[^\n]*\n"));
    EXPECT_THAT(sent(ClientCommand::Chat), IsEmpty());
}

TEST_F(SessionTest, ASupersededSocketStaysOpenOnlyWhileTheServerUsesIt) {
    connect();
    for (int i = 0; i < 3; ++i) {
        session.ConnectUDP(false);
        network.settle();
    }
    // The first socket and one for each of the three reconnects.
    EXPECT_EQ(network.openSockets(), 4u);

    for (int i = 0; i < 30; ++i) {
        network.advance(4s);
        push(Message(ServerCommand::KeepaliveReply), kNoAck, 2);
    }
    // After two minutes of replies to port 2, that socket and the newest one remain.
    EXPECT_EQ(network.openSockets(), 2u);
    push(chat("to the old port"), kNoAck, 2);
    EXPECT_THAT(heard.take(), ElementsAre("chat to the old port"));

    connect();
    EXPECT_EQ(network.openSockets(), 1u);
}

TEST_F(SessionTest, LagIsMeasuredFromTheFirstStampedMessageAndNeverNegative) {
    const auto lagOfPairingAt = [this](std::int64_t stamp) {
        serverTime = stamp;
        push(compose(ServerCommand::MatchFound, "", "", 0, 0, 0, 0));
        return heard.lag.load();
    };
    connect();
    serverTime = 0;
    // A stamp of 0 does not start the clock. The 5000 sent one second later does.
    push(Message(ServerCommand::KeepaliveReply));
    network.advance(1s);
    serverTime = 5000;
    push(Message(ServerCommand::KeepaliveReply));

    network.wallClockOffset = 3'600'000;
    network.advance(1s);
    connect();
    // One second has passed since the stamp 5000, so 6000 is due, and 6000 - 5650 = 350. Neither
    // the wall clock's jump of an hour nor the full connect disturbs this.
    EXPECT_EQ(lagOfPairingAt(5650), 350);
    EXPECT_EQ(lagOfPairingAt(9000), 0);
    // The plain difference would overflow 64 bits here, yet the lag must not turn negative.
    EXPECT_GT(lagOfPairingAt(INT64_MIN), 0);
}

}  // namespace
}  // namespace socketplugin
