/*
 * Pins the wire format byte by byte, from single fields through whole frames to the datagrams that
 * carry them. Expected bytes are written in hex and compared with what the writers produce, and
 * hand-made bytes go through the readers. Limits are tested on both sides, so a change to a size
 * or a comparison shows up here. Broken input has its own result at each level: fields throw
 * MalformedPayload, while frames and datagrams yield nothing.
 */
#include <gtest/gtest.h>

#include "net/codec/Compose.h"
#include "net/codec/Frame.h"
#include "net/codec/Packet.h"
#include "net/support/Hex.h"

namespace socketplugin {
namespace {

using namespace myIO;

Message incoming(std::string_view payload) {
    return {0, hex(payload), kNoAck, 0, 0, false, 0};
}

// Supplies the start of a frame from the server: command 0x35, which is 53, and the eight-byte
// timestamp 0x102.
Bytes serverFrame(std::string_view fromFlagOn) {
    return hex("35 0000000000000102 " + std::string(fromFlagOn));
}

TEST(Fields, AreBigEndian) {
    Message out(ClientCommand::Chat);
    writeInt(-1, out);
    // Only the low byte is written: 300 is 0x12C, which leaves 2C.
    writeByte(300, out);
    writeShort(0x0102, out);
    writeLong(0x0102030405060708, out);
    writeDouble(0.5, out);
    EXPECT_EQ(out.buffer_data.array, hex("FFFFFFFF 2C 0102 0102030405060708 3FE0000000000000"));

    Message in = incoming("FFFE FFFFFFFE FE 8000000000000001 3FE0000000000000");
    EXPECT_EQ(readShort(in), -2);
    EXPECT_EQ(readInt(in), -2);
    // A byte is read as unsigned, so FE is 254, whereas the short and the int above are signed.
    EXPECT_EQ(readByte(in), 254);
    EXPECT_EQ(readLong(in), INT64_MIN + 1);
    EXPECT_EQ(readDouble(in), 0.5);
    // The reads above have used up the payload, so one more must throw and not return a made-up
    // value.
    EXPECT_THROW(readByte(in), MalformedPayload);
}

TEST(Fields, StringsAreCountedCodeUnitsWithRoomBehind) {
    EXPECT_EQ(compose(ClientCommand::Chat, "").buffer_data.array, hex("0000 0000"));
    // The count is in UTF-16 code units: one for é, two for the bow and one for FFFD, which
    // replaces the invalid byte FF. That makes 4, and the closing 0000 is not counted.
    EXPECT_EQ(compose(ClientCommand::Chat, "é🏹\xFF").buffer_data.array,
              hex("0004 00E9 D83C DFF9 FFFD 0000"));

    Message raw = incoming("0002 DC00 0041");
    // readString keeps a lone surrogate as it is. readText, below, joins a proper pair and turns
    // lone halves into U+FFFD.
    EXPECT_EQ(readString(raw), (std::u16string{0xDC00, u'A'}));
    Message text = incoming("0005 DC00 D83C DFF9 0041 D800");
    EXPECT_EQ(readText(text), "\uFFFD🏹A\uFFFD");

    for (const char* payload : {"FFFF 0041", "0002 0041"}) {
        Message broken = incoming(payload);
        EXPECT_THROW(readString(broken), MalformedPayload) << payload;
    }
}

TEST(Frames, AClientCompressesOnlyWhenThatIsNotLonger) {
    Message distinct = incoming("00010203040506070809");
    distinct.command_action = 53;
    distinct.setIDAck(7);
    // Ten different bytes gain nothing from compression, so the flag stays 00 and the length is
    // 0A. Four zero bytes close the frame.
    EXPECT_EQ(writeClientFrame(distinct, 0), hex("35 00 00000007 0000000A 00010203040506070809 00000000"));

    Message breakEven = incoming("00000000000000000000000000000000");
    breakEven.setIDAck(kNoAck);
    // Sixteen zeros pack into exactly 16 bytes (3 + 4 + 3 + 2 + 4), and a tie goes to the
    // compressed form with flag 01.
    EXPECT_EQ(writeClientFrame(breakEven, 0),
              hex("00 01 FFFFFFFF 00000010 4D 10 10 08000080 000000 DA00 00000000 00000000"));
}

TEST(Frames, AServersFrameHasATokenOnlyWhenExactlyFourBytesFollow) {
    const auto message = getMessage(serverFrame("02 00000009 00000002 AABB 00000005"), 77).value();
    EXPECT_EQ(std::tie(message.command_action, message.timestamp, message.ID, message.IDmessage),
              std::tuple(53, 0x102, 9, 77));
    EXPECT_EQ(message.buffer_data.array, hex("AABB"));
    EXPECT_TRUE(message.bsecret);
    EXPECT_EQ(message.idsecret, 5);

    // With 0, 2 or 5 bytes behind the payload the message is still accepted, but without a token.
    for (const std::string tail : {"", "0005", "0000000500"}) {
        EXPECT_FALSE(getMessage(serverFrame("00 00000009 00000000" + tail), 0).value().bsecret) << tail;
    }
}

TEST(Frames, BrokenOnesYieldNoMessage) {
    // In turn: a length field one byte short, a length beyond the data, a negative length, and two
    // payloads flagged as compressed that are no valid stream.
    for (const char* frame : {"00 00000009 000000", "00 00000009 00000003 AABB", "00 00000009 FFFFFFFF AABB",
                              "01 00000009 00000002 AABB", "01 00000009 00000000"}) {
        EXPECT_FALSE(getMessage(serverFrame(frame), 0)) << frame;
    }

    // The frame grows by as many bytes as its length field announces, so only the upper limit can
    // refuse it.
    const auto withLength = [](std::int32_t length) {
        Bytes frame = serverFrame("00 00000009");
        append(frame, int2Bytes(length));
        frame.resize(frame.size() + length);
        return getMessage(frame, 0);
    };
    EXPECT_TRUE(withLength(66000));
    EXPECT_FALSE(withLength(66001));
}

TEST(Datagrams, CarryChunksOf44BytesPaddedWithZeros) {
    // The header has seven bytes: a four-byte message id, the part's number counted from 1, the
    // number of parts and the chunk's length. With 44 bytes of data that makes 51.
    const auto datagram = [](const char* header, std::size_t chunk) {
        Bytes bytes = hex(header);
        bytes.resize(bytes.size() + chunk, 0xAB);
        Datagram padded{};
        std::ranges::copy(bytes, padded.begin());
        return padded;
    };
    const auto cut = [](std::size_t size) { return cutIntoDatagrams(Bytes(size, 0xAB), 0x01020304); };
    EXPECT_EQ(cut(30), std::vector{datagram("01020304 01 01 1E", 30)});
    EXPECT_EQ(cut(44), std::vector{datagram("01020304 01 01 2C", 44)});
    EXPECT_EQ(cut(45), (std::vector{datagram("01020304 01 02 2C", 44), datagram("01020304 02 02 01", 1)}));
    // The number of parts is a single byte, so 255 * 44 = 11220 bytes is the most that fits. One
    // byte more gives no datagrams at all.
    EXPECT_EQ(cut(11220).size(), 255u);
    EXPECT_TRUE(cut(11221).empty());
}

TEST(Datagrams, ImpossibleOnesAreDropped) {
    const auto parse = [](const std::string& indexCountLength, std::size_t size = kDatagramSize) {
        Bytes datagram = hex("00000001" + indexCountLength);
        datagram.resize(size);
        return Packet::parse(datagram);
    };
    EXPECT_TRUE(parse("FF FF 2C"));
    EXPECT_FALSE(parse("01 01 2C", 50));
    EXPECT_FALSE(parse("01 01 2C", 52));
    EXPECT_FALSE(parse("00 01 2C"));
    EXPECT_FALSE(parse("02 01 2C"));
    EXPECT_FALSE(parse("01 01 2D"));
    // Part 3 of 3 is valid by itself, but it does not fit a message set up with (1, 2).
    EXPECT_FALSE(PacketMessage(1, 2).add(*parse("03 03 2C")));
}

}  // namespace
}  // namespace socketplugin
