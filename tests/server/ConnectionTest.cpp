/*
 * Drives the server with real clients on virtual time and checks what survives lost, repeated and
 * rerouted datagrams. Tests steer delivery by assigning losesToClient and losesFromClient, which
 * the fixture consults for datagrams on their way, and so force resends. They then let time pass
 * and take what a player heard, so an expectation covers only the news since the previous one. The
 * last test feeds SeenIds directly.
 */
#include "net/codec/Compose.h"
#include "net/codec/Frame.h"
#include "server/support/ServerFixture.h"

namespace server {
namespace {

using socketplugin::ClientCommand;
using socketplugin::Packet;

class ConnectionTest : public ServerFixture {
protected:
    // Members are initialised in order of declaration, so Ann's first socket gets port 1, the
    // number that filters below compare with.
    TestPlayer& ann = enter("Ann");
    TestPlayer& bob = enter("Bob");
};

TEST_F(ConnectionTest, ThePartsOfSeveralResendsAddUp) {
    pair(ann, bob, MatchType::Countdown);
    std::size_t partThatPasses = 0;
    losesToClient = [&](std::uint16_t, ByteView datagram) {
        const Packet packet = Packet::parse(datagram).value();
        // Unsplit datagrams pass; of a split message only the part with the chosen id does. The
        // capture is by reference, so changing partThatPasses retunes the filter already
        // installed.
        return packet.max > 1 && packet.id != partThatPasses;
    };
    ann.say("abcdefghijklmnopqrstuvwxyz0123456789");
    for (partThatPasses = 1; partThatPasses <= 3; ++partThatPasses) {
        EXPECT_THAT(news(bob), IsEmpty());
        network.advance(500ms);
    }
    EXPECT_THAT(news(bob), ElementsAre("chat abcdefghijklmnopqrstuvwxyz0123456789"));
}

TEST_F(ConnectionTest, APlayerIsKnownFromANewPortAndARepeatFromThereIsNotRelayedTwice) {
    pair(ann, bob, MatchType::Countdown);
    // Ann's acknowledgements are lost with everything else sent to port 1, so her client goes on
    // repeating the chat until it has a new port.
    losesToClient = [](std::uint16_t port, ByteView) { return port == 1; };
    ann.say("once");
    network.settle();
    ann.client.session.ConnectUDP(false);
    EXPECT_THAT(news(bob, 2s), ElementsAre("chat once"));

    bob.say("there you are");
    EXPECT_THAT(news(ann), ElementsAre("chat there you are"));
}

TEST_F(ConnectionTest, ASearchOutlastsASoftReconnect) {
    ann.search(MatchType::Survival);
    ann.client.session.ConnectUDP(false);
    network.advance(5min);
    bob.search(MatchType::Survival);
    EXPECT_THAT(news(ann), ElementsAre("found VN Bob 1 2 3 4"));
}

TEST_F(ConnectionTest, ASilentPlayerIsDroppedAndTakenBackUnderTheSameName) {
    pair(ann, bob, MatchType::Countdown);
    // Bob goes silent while Ann is still heard. 39.9 s bring nothing and the next 0.1 s the
    // result, so silence counts as leaving after 40 s.
    losesFromClient = [](std::uint16_t port, ByteView) { return port != 1; };
    EXPECT_THAT(news(ann, 39900ms), IsEmpty());
    EXPECT_THAT(news(ann, 100ms), ElementsAre("winner 'id-Ann' 0 0", "ranking"));

    losesFromClient = nothing;
    bob.client.center.callinitialize(&bob.heard);
    network.settle();
    // Bob has not logged in again, yet pair() expects Ann to be told his name.
    pair(ann, bob, MatchType::Survival);
}

TEST_F(ConnectionTest, ARestartedGameIsNotTakenForARepeatOfItsLastRun) {
    ann.search(MatchType::Survival);
    network.settle();
    ann.client.session.shutdown();

    TestPlayer& annAgain = start("Ann");
    EXPECT_THAT(news(annAgain), ElementsAre("login", "ranking"));
    bob.search(MatchType::Survival);
    // The search of the earlier run ended with it; otherwise Bob would be paired here.
    EXPECT_THAT(news(bob), IsEmpty());
    annAgain.search(MatchType::Survival);
    EXPECT_THAT(news(bob), ElementsAre("found VN Ann 1 2 3 4"));
}

TEST_F(ConnectionTest, ALoginResentFromANewPortDoesNotForfeit) {
    const auto isAck = [](std::uint16_t, ByteView datagram) {
        return Packet::parse(datagram)->messageId < 0;
    };
    // Set before Cat logs in, so her login stays unacknowledged and is resent from the new port.
    // Taken for a second login it would forfeit, and 5 s outlast the 3 s for which results are
    // held back.
    losesToClient = isAck;
    TestPlayer& cat = enter("Cat");
    pair(cat, bob, MatchType::Countdown);
    cat.client.session.ConnectUDP(false);
    EXPECT_THAT(news(bob, 5s), IsEmpty());
    EXPECT_THAT(news(cat), IsEmpty());
}

TEST_F(ConnectionTest, AfterARestartAReportIsAnsweredUnavailableAndPlayGoesOn) {
    for (int run = 0; run < 3; ++run) {
        ann.search(MatchType::Countdown);
        bob.search(MatchType::Countdown);
        EXPECT_THAT(news(ann), ElementsAre(testing::StartsWith("found")));
        restartServer();
        ann.score(1);
        ann.score(2);
        EXPECT_THAT(news(ann), ElementsAre("unavailable"));
    }
}

TEST_F(ConnectionTest, ImpossibleRequestsChangeNothing) {
    ann.search(MatchType::Countdown);
    const auto send = [this](Message message) {
        bob.client.session.sendMessageUDP(std::move(message), socketplugin::Delivery::Reliable);
    };
    send(compose(ClientCommand::JoinMatch, bob.device, 0, 0, std::int64_t{0}, std::uint8_t{1}));
    send(compose(ClientCommand{77}, ann.device));
    for (const std::string& device : {std::string(), std::string(200, 'x')}) {
        bob.client.center.calljoinmatch(&bob.heard, device, 1, 0, 0, 0, 0, 0);
    }
    TestPlayer& cat = enter("Cat");
    // Two searchers are needed: one alone would hear nothing even if the type were accepted.
    for (TestPlayer* player : {&bob, &cat}) player->search(MatchType{2});
    ann.say("nobody listens");
    EXPECT_THAT(news(ann, 2s), IsEmpty());
    EXPECT_THAT(news(bob), IsEmpty()) << "a search for a kind of match that does not exist was taken";
    EXPECT_THAT(news(cat), IsEmpty());
}

TEST_F(ConnectionTest, OnlyTheRecipientsHostCanAcknowledgeALetter) {
    constexpr std::uint32_t kStrangerHost = 0x7F000002;
    constexpr std::uint16_t kAnnsPort = 1;
    pair(ann, bob, MatchType::Countdown);
    std::vector<std::int32_t> lettersLost;
    losesToClient = [&](std::uint16_t port, ByteView datagram) {
        if (port == kAnnsPort) lettersLost.push_back(Packet::parse(datagram)->messageId);
        return port == kAnnsPort;
    };
    bob.say("still there?");
    network.settle();
    // With no id recorded, the loop below would check nothing.
    ASSERT_THAT(lettersLost, testing::Not(IsEmpty()));

    // A letter's message id is its ack id, which anyone who sees the letter can read.
    for (const std::int32_t id : lettersLost) {
        Message ack = compose(ClientCommand::Ack, id);
        ack.setIDAck(socketplugin::kNoAck);
        const socketplugin::Bytes frame = socketplugin::writeClientFrame(ack, 0);
        // The port is Ann's and the host is not, so only the host tells the two senders apart.
        receive({kStrangerHost, kAnnsPort}, socketplugin::cutIntoDatagrams(frame, 1).front());
    }
    losesToClient = nothing;
    EXPECT_THAT(news(ann, 1s), ElementsAre("chat still there?"))
        << "an acknowledgement from another host stopped the resends to Ann";
}

TEST(SeenIds, TellsRepeatsFromLateArrivalsInConstantSpace) {
    SeenIds seen;
    // After 9000 the id 2 is refused although it never came: it lies 8998 behind, too far to be
    // told from a repeat, while 1 was still accepted at 2999 behind 3000. INT32_MAX - 1 shows that
    // late arrivals also work at the top of the range.
    const std::pair<std::int32_t, bool> arrivals[] = {
        {0, true},    {0, false}, {3000, true},      {1, true},     {1, false},
        {9000, true}, {2, false}, {INT32_MAX, true}, {9001, false}, {INT32_MAX - 1, true},
    };
    for (const auto& [id, first] : arrivals) EXPECT_EQ(seen.isFirstArrival(id), first) << id;
}

}  // namespace
}  // namespace server
