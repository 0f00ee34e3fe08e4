#pragma once

#include "net/codec/myIO.h"

namespace socketplugin {

// The wire form of a field follows from its type.
inline void writeField(std::uint8_t value, Message& message) {
    myIO::writeByte(value, message);
}
inline void writeField(std::int32_t value, Message& message) {
    myIO::writeInt(value, message);
}
inline void writeField(std::int64_t value, Message& message) {
    myIO::writeLong(value, message);
}
inline void writeField(double value, Message& message) {
    myIO::writeDouble(value, message);
}
inline void writeField(std::string_view text, Message& message) {
    myIO::writeText(text, message);
}

/// Appends `fields` to the payload, in order.
template <class... Fields>
void writeFields(Message& message, const Fields&... fields) {
    (writeField(fields, message), ...);
}

/// An outgoing message whose payload is `fields`.
template <class Command, class... Fields>
Message compose(Command command, const Fields&... fields) {
    Message message(command);
    writeFields(message, fields...);
    return message;
}

}  // namespace socketplugin
