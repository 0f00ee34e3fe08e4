/*
 * Cuts frames into numbered datagrams of fixed size and rebuilds them from parts that may come in
 * any order. Received bytes pass through Packet::parse(), then PacketMessage::add(); once
 * checkfullpacket() holds, createMessage() joins the parts and decodes them.
 */
#include "net/codec/Packet.h"

#include <algorithm>

#include "net/codec/Frame.h"
#include "net/codec/myIO.h"

namespace socketplugin {
namespace {

constexpr std::size_t kIndexOffset = 4;
constexpr std::size_t kCountOffset = 5;
constexpr std::size_t kLengthOffset = 6;
constexpr std::size_t kChunkOffset = 7;

}  // namespace

std::vector<Datagram> cutIntoDatagrams(ByteView frame, std::int32_t messageId) {
    // Rounds up: 100 bytes make (100 + 43) / 44 = 3 parts, of 44, 44 and 12 bytes. An empty frame
    // makes none.
    const std::size_t count = (frame.size() + kChunkSize - 1) / kChunkSize;
    if (count > kMostParts) return {};

    // The arrays start zeroed, so the unused tail of a short last part travels as zeros.
    std::vector<Datagram> datagrams(count);
    std::uint8_t index = 0;
    for (Datagram& datagram : datagrams) {
        const ByteView chunk = frame.first(std::min(kChunkSize, frame.size()));
        frame = frame.subspan(chunk.size());
        std::ranges::copy(myIO::int2Bytes(messageId), datagram.begin());
        datagram[kIndexOffset] = ++index;
        datagram[kCountOffset] = static_cast<std::uint8_t>(count);
        datagram[kLengthOffset] = static_cast<std::uint8_t>(chunk.size());
        std::ranges::copy(chunk, datagram.begin() + kChunkOffset);
    }
    return datagrams;
}

std::optional<Packet> Packet::parse(ByteView datagram) {
    if (datagram.size() != kDatagramSize) return std::nullopt;
    const std::size_t index = datagram[kIndexOffset];
    const std::size_t count = datagram[kCountOffset];
    const std::size_t length = datagram[kLengthOffset];
    // Since the index is at least 1, the last test also rejects a count of 0.
    if (length > kChunkSize || index == 0 || index > count) return std::nullopt;

    const ByteView chunk = datagram.subspan(kChunkOffset, length);
    return Packet{Bytes(chunk.begin(), chunk.end()), index, count, myIO::bytes2Int(datagram.first<4>())};
}

bool PacketMessage::add(Packet packet) {
    // The id must be at least 1, as parse() ensures; 0 would wrap round in the subtraction below.
    if (packet.id > arraypacket.size()) return false;
    auto& slot = arraypacket[packet.id - 1];
    slot = std::move(packet);
    return true;
}

bool PacketMessage::checkfullpacket() const {
    return std::ranges::all_of(arraypacket, [](const auto& slot) { return slot.has_value(); });
}

// A missing part is skipped without a trace, so ask checkfullpacket() first.
Bytes PacketMessage::join() const {
    Bytes frame;
    for (const auto& slot : arraypacket) {
        if (slot) append(frame, slot->data);
    }
    return frame;
}

std::optional<Message> PacketMessage::createMessage() const {
    return getMessage(join(), IDMessage);
}

}  // namespace socketplugin
