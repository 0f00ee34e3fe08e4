#pragma once

#include <stdexcept>

#include "net/codec/Bytes.h"

namespace socketplugin {

/// Thrown by a read that the payload cannot satisfy.
struct MalformedPayload : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The payload of one message, with a cursor for writing or reading it.
struct BufferData {
    BufferData() = default;
    explicit BufferData(Bytes received) : array(std::move(received)), b(array.size()) {}

    /// Grows `array` to exactly `count` bytes past the cursor, unless it has them already.
    void ensureAvail(std::size_t count);
    void write(ByteView bytes);
    /// The next `count` bytes. Throws MalformedPayload when there are fewer.
    ByteView read(std::size_t count);

    Bytes array;        ///< All of it is sent, also room that was asked for and never written.
    std::size_t b = 0;  ///< The furthest the cursor has been.
    std::size_t c = 0;  ///< The cursor.
};

}  // namespace socketplugin
