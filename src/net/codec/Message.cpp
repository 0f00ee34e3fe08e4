/*
 * Fills in received messages and sets ack ids.
 */
#include "net/codec/Message.h"

#include "net/codec/myIO.h"

namespace socketplugin {

Message::Message(std::uint8_t command, Bytes payload, std::int32_t ackId, std::int64_t sentAt,
                 std::int32_t messageId, bool hasToken, std::int32_t token)
    : command_action(command),
      ID(ackId),
      IDmessage(messageId),
      bsecret(hasToken),
      idsecret(token),
      timestamp(sentAt),
      buffer_data(std::move(payload)) {}

// wantsAck() tests `ID` while the frame writers send `idack`, so both must change together.
void Message::setIDAck(std::int32_t id) {
    ID = id;
    idack = myIO::int2Bytes(id);
}

}  // namespace socketplugin
