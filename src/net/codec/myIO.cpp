/*
 * Encodes and decodes payload fields at the message's cursor. Integers go through one pair of
 * big-endian templates, doubles travel as the bits of a 64-bit integer, and strings as a 16-bit
 * count followed by UTF-16 units. The text functions add the conversion from and to UTF-8,
 * repairing broken input first.
 */
#include "net/codec/myIO.h"

#include <bit>
#include <limits>

#include <utf8.h>

namespace socketplugin::myIO {
namespace {

constexpr std::size_t kLongestString = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t kRoomAfterString = 2;
constexpr char16_t kReplacementMark = u'\uFFFD';

template <class Integer>
std::array<std::uint8_t, sizeof(Integer)> toBigEndian(Integer value) {
    std::array<std::uint8_t, sizeof(Integer)> bytes;
    // Fills from the last byte backwards, taking the low eight bits each time: 0x0102 gives 01 02.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8) {
        *byte = static_cast<std::uint8_t>(value);
    }
    return bytes;
}

template <class Integer>
Integer fromBigEndian(ByteView bytes) {
    // Gathering in an unsigned 64-bit value avoids shifting a signed one. The final cast restores
    // the sign: FF FE becomes 0xFFFE, which is -2 as a 16-bit integer.
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return static_cast<Integer>(value);
}

template <class Integer>
Integer read(Message& message) {
    return fromBigEndian<Integer>(message.buffer_data.read(sizeof(Integer)));
}

bool isLeadSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void replaceLoneSurrogates(std::u16string& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        // For the last unit, `i + 1` equals the size, where a string yields its terminating zero.
        // That is no trail surrogate, so a lead at the end counts as lone.
        if (isLeadSurrogate(units[i]) && isTrailSurrogate(units[i + 1])) {
            // Steps over the trail of a valid pair, which would otherwise be replaced as a lone
            // one.
            ++i;
        } else if (isLeadSurrogate(units[i]) || isTrailSurrogate(units[i])) {
            units[i] = kReplacementMark;
        }
    }
}

}  // namespace

void writeByte(int value, Message& message) {
    message.buffer_data.write(std::array{static_cast<std::uint8_t>(value)});
}

void writeShort(std::int16_t value, Message& message) {
    message.buffer_data.write(toBigEndian(value));
}

void writeInt(std::int32_t value, Message& message) {
    message.buffer_data.write(toBigEndian(value));
}

void writeLong(std::int64_t value, Message& message) {
    message.buffer_data.write(toBigEndian(value));
}

void writeDouble(double value, Message& message) {
    writeLong(std::bit_cast<std::int64_t>(value), message);
}

void writeString(std::u16string_view text, Message& message) {
    // A longer count would not fit the signed 16-bit field, and readString() would see it as
    // negative.
    text = text.substr(0, kLongestString);
    // Two units ask for 2 + 4 + 2 = 8 bytes but fill 6. The cursor stops at 6, so the next field
    // starts in the spare room.
    message.buffer_data.ensureAvail(sizeof(std::int16_t) + text.size() * sizeof(char16_t) + kRoomAfterString);
    writeShort(static_cast<std::int16_t>(text.size()), message);
    for (const char16_t unit : text) writeShort(static_cast<std::int16_t>(unit), message);
}

void writeText(std::string_view text, Message& message) {
    // The conversion throws on invalid UTF-8, hence the replacement before it.
    writeString(utf8::utf8to16(utf8::replace_invalid(text)), message);
}

std::uint8_t readByte(Message& message) {
    return read<std::uint8_t>(message);
}

std::int16_t readShort(Message& message) {
    return read<std::int16_t>(message);
}

std::int32_t readInt(Message& message) {
    return read<std::int32_t>(message);
}

std::int64_t readLong(Message& message) {
    return read<std::int64_t>(message);
}

double readDouble(Message& message) {
    return std::bit_cast<double>(readLong(message));
}

std::u16string readString(Message& message) {
    const int count = readShort(message);
    if (count < 0) throw MalformedPayload("a string of negative length");
    std::u16string text;
    // The count is only a claim: the text grows unit by unit, and read() throws as soon as the
    // payload runs out.
    for (int i = 0; i < count; ++i) text.push_back(read<char16_t>(message));
    return text;
}

std::string readText(Message& message) {
    std::u16string units = readString(message);
    // utf16to8() throws on a lone surrogate, so these must go first.
    replaceLoneSurrogates(units);
    return utf8::utf16to8(std::u16string_view(units));
}

std::array<std::uint8_t, 4> int2Bytes(std::int32_t value) {
    return toBigEndian(value);
}

std::array<std::uint8_t, 8> long2Bytes(std::int64_t value) {
    return toBigEndian(value);
}

std::int32_t bytes2Int(std::span<const std::uint8_t, 4> bytes) {
    return fromBigEndian<std::int32_t>(bytes);
}

std::int64_t bytes2Long(std::span<const std::uint8_t, 8> bytes) {
    return fromBigEndian<std::int64_t>(bytes);
}

}  // namespace socketplugin::myIO
