/*
 * Follows requests from the calls on client.center to their bytes, and server messages from their
 * bytes to the listeners. The recorder heard notes a line of text for a listener call, and take()
 * is compared with the exact lines expected, so an extra call fails a test as surely as a missing
 * one. Payloads are written by hand in hex, which lets a test cut or lengthen them.
 */
#include "net/support/ClientFixture.h"

namespace socketplugin {
namespace {

class DispatchTest : public ClientFixture {
protected:
    // Connects before each test body, so requests can go out and pushed messages are taken in.
    DispatchTest() { connect(); }

    void pushPayload(int command, std::string_view payload) {
        push(Message(static_cast<std::uint8_t>(command), hex(payload), kNoAck, 0, 0, false, 0));
    }
};

TEST_F(DispatchTest, RequestsAreReliableAndLaidOutToTheByte) {
    CennterMessage& center = client.center;
    center.calllogin(&heard, "d", "n", 1, 2, 3, 4, "US");
    center.calllogout("d");
    center.calljoinmatch(&heard, "d", 1, 2, 3, 4, 5, 6);
    center.callleavematch("d", 1);
    center.changename("n", "d");
    center.callputscore("d", 7, 1);
    center.callusingitem("d", 2, 0.5);
    center.callbehit("d", 1, 0.5);
    center.callchat("d", "hi");

    // Stands in the order of the calls above, because the loop also counts ack ids. The order on
    // the wire can differ from that of the arguments: command 52 has the double 0.5 before the
    // byte 01. A string that ends the payload has 0000 behind it, one followed by another field
    // does not.
    const std::pair<std::uint8_t, std::string> afterTheDeviceId[] = {
        {1, "0001 006E 00000001 00000002 00000003 00000004 0002 0055 0053 0000"},
        {2, "0000"},
        {10, "00000002 00000003 0000000000000004 01 00000005 00000006"},
        {11, "01 00"},
        {12, "0001 006E 0000"},
        {50, "00000007 01"},
        {51, "02 3FE0000000000000"},
        {52, "3FE0000000000000 01"},
        {53, "0002 0068 0069 0000"},
    };
    for (std::int32_t ackId = 0; const auto& [command, payload] : afterTheDeviceId) {
        const Message request = sent(ClientCommand{command}).at(0).message;
        EXPECT_EQ(request.buffer_data.array, hex("0001 0064" + payload)) << "command " << +command;
        // Ack ids start at 0 after the connect and go up by one per request.
        EXPECT_EQ(request.ID, ackId++);
    }
}

TEST_F(DispatchTest, EachMessageReachesItsListenerUnlessItIsCutShort) {
    const std::tuple<int, std::string, const char*> cases[] = {
        {3, "00000001 00000002", "login"},
        {4, "02", "rewarded 2"},
        {10, "0002 0056 004E 0001 0416 00000001 00000002 00000003 00000004", "found VN Ж 1 2 3 4"},
        {50, "00000007 01", "score 7 1"},
        {51, "03 3FE0000000000000", "item 3 0.5"},
        {52, "3FD0000000000000 02", "hit 0.25 2"},
        {53, "0002 0068 0069", "chat hi"},
        {60, "00 00000001 00000002", "draw 1 2"},
        {60, "FF 0001 0064 00000001 00000002", "winner 'd' 1 2"},
    };
    for (const auto& [command, payload, line] : cases) {
        // Two hex digits are one byte, so this payload lacks its last byte and must reach no
        // listener. The next one has two bytes too many and must still be heard, which leaves
        // exactly one line for both.
        pushPayload(command, payload.substr(0, payload.size() - 2));
        pushPayload(command, payload + "EEEE");
        EXPECT_THAT(heard.take(), ElementsAre(line));
    }

    // Of these four empty messages and the one below, only a single line may reach the recorder.
    // Command 5 shows in the client's two counters instead.
    for (const int command : {1, 6, 55, 54}) pushPayload(command, "");
    pushPayload(5, "00000008 00000009");
    EXPECT_THAT(heard.take(), ElementsAre("unavailable"));
    EXPECT_EQ(client.survalmodenumberonline, 8);
    EXPECT_EQ(client.timesmodenumberonline, 9);
}

TEST_F(DispatchTest, ARankingReplacesTheListWholeOrNotAtAll) {
    const std::string row = " 0001 0041 0002 0055 0053 0000000100000000 ";
    const auto rowAt = [](int rank) { return Ranking(rank, "A", "US", 1LL << 32); };
    // Five history slots come first, 00 for empty or 01 and a row. Then follow the player's own
    // rank 7, the number of rows 2, and each row behind its rank.
    pushPayload(2, "00 00 01" + row + "00 00  00000007 00000002 00000000" + row + "00000007" + row);
    // Announces 0x7FFFFFFF rows but holds one, so it must change nothing, neither the list nor the
    // history nor the own rank.
    pushPayload(2, "01" + row + "00 00 00 00  00000001 7FFFFFFF 00000000" + row);
    EXPECT_THAT(heard.take(), ElementsAre("ranking"));
    EXPECT_THAT(client.rankings().liranking, ElementsAre(rowAt(0), rowAt(7)));
    EXPECT_EQ(client.rankings().yourindexranking, 7);

    // Slot 2 has the mark 02 and no row, and keeps the row from the first message. Had the refused
    // message been applied in part, its 00 would have emptied that slot.
    pushPayload(2, "00 00 02 00 01" + row + "00000003 00000000");
    EXPECT_THAT(heard.take(), ElementsAre("ranking"));
    EXPECT_THAT(client.rankings().liranking, IsEmpty());
    EXPECT_THAT(client.rankings().historyranking,
                ElementsAre(std::nullopt, std::nullopt, rowAt(2), std::nullopt, rowAt(4)));
}

TEST_F(DispatchTest, AThrowingOrMissingListenerCostsOnlyItsMessage) {
    struct Thrower : chatListener {
        void donechat(const std::string&) override { throw std::runtime_error("broken"); }
    } thrower;
    // The same chat goes to a listener that throws, to none and to the recorder. Only the last
    // leaves a line, which shows that the session outlives the first two.
    for (chatListener* listener : std::array<chatListener*, 3>{&thrower, nullptr, &heard}) {
        session.itsMessenger.setChatListener(listener);
        push(compose(ServerCommand::Chat, "hi"));
    }
    EXPECT_THAT(heard.take(), ElementsAre("chat hi"));
}

}  // namespace
}  // namespace socketplugin
