/*
 * Names the byte containers of the codec and appends one to another, byte by byte.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace socketplugin {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline void append(Bytes& bytes, ByteView more) {
    for (const std::uint8_t byte : more) bytes.push_back(byte);
}

}  // namespace socketplugin
