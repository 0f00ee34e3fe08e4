/*
 * Turns messages into frames and back. Both writers put their own header before a shared body, and
 * both readers strip theirs before handing the rest to one body parser. Only the client's layout
 * ends in a token, and only the server's carries a timestamp.
 */
#include "net/codec/Frame.h"

#include "net/codec/myIO.h"
#include "net/compression/QuickLz.h"

namespace socketplugin {
namespace {

constexpr std::uint8_t kCompressed = 1;
constexpr std::uint32_t kLongestPayload = 66000;
constexpr std::size_t kTimestampSize = 8;
constexpr std::size_t kTokenSize = 4;

// Both layouts end in the same body: compression flag, ack id, payload length, payload, token.
constexpr std::size_t kAckIdOffset = 1;
constexpr std::size_t kLengthOffset = 5;
constexpr std::size_t kPayloadOffset = 9;

void appendBody(Bytes& frame, Message& message) {
    const Bytes& plain = message.buffer_data.array;
    const Bytes packed = qlz::compress(plain);
    // An empty payload compresses to an empty stream, which would pass the size test, yet
    // decompress() rejects a stream without a header. It therefore goes out as plain.
    const bool compressed = !plain.empty() && packed.size() <= plain.size();
    const Bytes& payload = compressed ? packed : plain;

    message.quicklz = compressed ? kCompressed : 0;
    frame.push_back(message.quicklz);
    append(frame, message.idack);
    append(frame, myIO::int2Bytes(static_cast<std::int32_t>(payload.size())));
    append(frame, payload);
}

// Lengths are checked before any slice is taken, because subspan() does not check its range.
std::optional<Message> readBody(ByteView body, std::uint8_t command, std::int64_t timestamp,
                                std::int32_t messageId) {
    if (body.size() < kPayloadOffset) return std::nullopt;
    const std::int32_t ackId = myIO::bytes2Int(body.subspan<kAckIdOffset, 4>());
    // As an unsigned number, a negative length becomes huge and fails the limit below.
    const auto length = static_cast<std::uint32_t>(myIO::bytes2Int(body.subspan<kLengthOffset, 4>()));
    // The subtraction cannot wrap, since the body holds at least the nine fixed bytes.
    if (length > kLongestPayload || length > body.size() - kPayloadOffset) return std::nullopt;

    const ByteView sent = body.subspan(kPayloadOffset, length);
    auto payload = body[0] == kCompressed ? qlz::decompress(sent) : Bytes(sent.begin(), sent.end());
    if (!payload) return std::nullopt;

    const ByteView rest = body.subspan(kPayloadOffset + length);
    // Exactly four bytes after the payload count as a token; any other remainder is ignored. A
    // body of 20 bytes with a payload of 7 leaves 20 - 9 - 7 = 4, so it has one.
    const bool hasToken = rest.size() == kTokenSize;
    const std::int32_t token = hasToken ? myIO::bytes2Int(rest.first<kTokenSize>()) : 0;
    return Message(command, std::move(*payload), ackId, timestamp, messageId, hasToken, token);
}

}  // namespace

Bytes writeClientFrame(Message& message, std::int32_t token) {
    Bytes frame{message.command_action};
    appendBody(frame, message);
    append(frame, myIO::int2Bytes(token));
    return frame;
}

std::optional<Message> readClientFrame(ByteView frame, std::int32_t messageId) {
    if (frame.empty()) return std::nullopt;
    // The client's layout has no timestamp, so the message gets 0.
    return readBody(frame.subspan(1), frame[0], 0, messageId);
}

Bytes writeServerFrame(Message& message) {
    Bytes frame{message.command_action};
    append(frame, myIO::long2Bytes(message.timestamp));
    appendBody(frame, message);
    return frame;
}

std::optional<Message> getMessage(ByteView frame, std::int32_t messageId) {
    if (frame.size() < 1 + kTimestampSize) return std::nullopt;
    const std::int64_t timestamp = myIO::bytes2Long(frame.subspan<1, kTimestampSize>());
    return readBody(frame.subspan(1 + kTimestampSize), frame[0], timestamp, messageId);
}

}  // namespace socketplugin
