#pragma once

#include <array>

#include "net/Commands.h"
#include "net/codec/BufferData.h"

namespace socketplugin {

/// The ack id of a message that wants no acknowledgement.
inline constexpr std::int32_t kNoAck = -1;

/// One protocol message, outgoing or incoming.
struct Message {
    /// An outgoing message with an empty payload.
    explicit Message(ClientCommand command) : command_action(static_cast<std::uint8_t>(command)) {}
    explicit Message(ServerCommand command) : command_action(static_cast<std::uint8_t>(command)) {}
    /// An incoming message, ready to be read.
    Message(std::uint8_t command, Bytes payload, std::int32_t ackId, std::int64_t sentAt,
            std::int32_t messageId, bool hasToken, std::int32_t token);

    void setIDAck(std::int32_t id);
    bool wantsAck() const { return ID >= 0; }

    std::uint8_t command_action;
    std::uint8_t quicklz = 0;             ///< Outgoing: 1 once it has been framed with a compressed payload.
    std::array<std::uint8_t, 4> idack{};  ///< Outgoing: `ID` as it goes on the wire.
    std::int32_t ID = kNoAck;             ///< The ack id.
    std::int32_t IDmessage = 0;           ///< Incoming: the id of the datagrams that carried it.
    bool bsecret = false;                 ///< Incoming: the frame had a token.
    std::int32_t idsecret = 0;            ///< Incoming: that token.
    std::int64_t timestamp = 0;           ///< The server's clock, in milliseconds, when it sent the frame.
    BufferData buffer_data;
};

}  // namespace socketplugin
