#pragma once

#include <array>
#include <optional>

#include "net/codec/Message.h"

namespace socketplugin {

inline constexpr std::size_t kDatagramSize = 51;
inline constexpr std::size_t kChunkSize = 44;
inline constexpr std::size_t kMostParts = 255;

using Datagram = std::array<std::uint8_t, kDatagramSize>;

/// The datagrams that carry `frame`; none when it needs more than kMostParts.
std::vector<Datagram> cutIntoDatagrams(ByteView frame, std::int32_t messageId);

/// One received part of a frame.
struct Packet {
    /// Nothing for a datagram of the wrong size or with impossible numbers.
    static std::optional<Packet> parse(ByteView datagram);

    Bytes data;
    std::size_t id;   ///< Its place in the frame, counted from 1.
    std::size_t max;  ///< How many parts the frame has.
    std::int32_t messageId;
};

/// A frame being put together from its parts.
struct PacketMessage {
    PacketMessage(std::int32_t messageId, std::size_t partCount)
        : IDMessage(messageId), arraypacket(partCount) {}

    /// Stores the part, replacing an earlier copy. False when the frame has no such slot.
    bool add(Packet packet);
    bool checkfullpacket() const;
    Bytes join() const;
    /// The whole frame, read as a server's.
    std::optional<Message> createMessage() const;

    std::int32_t IDMessage;
    std::vector<std::optional<Packet>> arraypacket;
};

}  // namespace socketplugin
