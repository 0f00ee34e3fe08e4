#pragma once

#include <array>
#include <string>
#include <string_view>

#include "net/codec/Message.h"

/// The fields of a payload, all big-endian. A reader throws MalformedPayload when its field is not there.
namespace socketplugin::myIO {

/// Writes the low eight bits.
void writeByte(int value, Message& message);
void writeShort(std::int16_t value, Message& message);
void writeInt(std::int32_t value, Message& message);
void writeLong(std::int64_t value, Message& message);
void writeDouble(double value, Message& message);
/// Writes a count and the code units as they are, at most 32,767 of them. It leaves two bytes of room
/// behind, which travel as zeros unless a later field takes them.
void writeString(std::u16string_view text, Message& message);
/// Writes UTF-8 text as a string; a broken sequence becomes U+FFFD.
void writeText(std::string_view text, Message& message);

std::uint8_t readByte(Message& message);
std::int16_t readShort(Message& message);
std::int32_t readInt(Message& message);
std::int64_t readLong(Message& message);
double readDouble(Message& message);
std::u16string readString(Message& message);
/// Reads a string as valid UTF-8; a lone surrogate becomes U+FFFD.
std::string readText(Message& message);

std::array<std::uint8_t, 4> int2Bytes(std::int32_t value);
std::array<std::uint8_t, 8> long2Bytes(std::int64_t value);
std::int32_t bytes2Int(std::span<const std::uint8_t, 4> bytes);
std::int64_t bytes2Long(std::span<const std::uint8_t, 8> bytes);

}  // namespace socketplugin::myIO
