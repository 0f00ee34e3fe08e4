#pragma once

#include <optional>

#include "net/codec/Message.h"

// A frame is one message as bytes. Each direction has its own layout: see docs/PROTOCOL.md.
// The writers send the payload compressed when that is not longer, and note it in `message.quicklz`.
// The readers yield nothing for a frame that is cut short, too long or does not decompress.
namespace socketplugin {

Bytes writeClientFrame(Message& message, std::int32_t token);
std::optional<Message> readClientFrame(ByteView frame, std::int32_t messageId);

Bytes writeServerFrame(Message& message);
/// Reads a server's frame.
std::optional<Message> getMessage(ByteView frame, std::int32_t messageId);

}  // namespace socketplugin
