#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// What the compressor and the decompressor agree on. Numbers in a stream are little-endian.
//
// A stream is a header (flags, packed size, plain size) and a body. A compressed body is a run of groups:
// a control word, then up to 31 items, each a literal byte (control bit 0) or a match token (bit 1).
namespace socketplugin::qlz {

inline constexpr std::uint32_t kCompressedFlag = 0x01;
inline constexpr std::uint32_t kLongHeaderFlag = 0x02;
inline constexpr std::uint32_t kLevel1Flags = 0x44;
inline constexpr std::uint32_t kLevel3Flags = 0x4C;

/// The bytes that each of the header's two sizes takes.
constexpr std::size_t sizeFieldWidth(bool longHeader) {
    return longHeader ? 4 : 1;
}

constexpr std::size_t headerSize(bool longHeader) {
    return 1 + 2 * sizeFieldWidth(longHeader);
}

inline constexpr std::size_t kControlWordSize = 4;
inline constexpr std::size_t kItemsPerGroup = 31;
inline constexpr std::uint32_t kControlSentinel = 1u << kItemsPerGroup;

/// Repeats `length` bytes from `offset` bytes back.
struct Match {
    std::size_t length = 0;
    std::size_t offset = 0;
};

// Other decoders copy four bytes at a time without checks, so every match has to keep these distances.
inline constexpr std::size_t kShortestMatch = 3;
inline constexpr std::size_t kSmallestOffset = 3;
inline constexpr std::size_t kLastStartFromEnd = 11;
inline constexpr std::size_t kTrailingLiterals = 4;

/// One layout of a level 3 token. From the lowest bit up it holds a tag, the length and the offset.
struct TokenForm {
    std::size_t bytes;
    std::uint32_t tag;
    unsigned tagBits;
    unsigned lengthBits;
    std::size_t lengthBias;

    constexpr unsigned offsetShift() const { return tagBits + lengthBits; }
    constexpr std::size_t longest() const { return lengthBias + (1u << lengthBits) - 1; }
    constexpr std::size_t furthest() const { return (1u << (8 * bytes - offsetShift())) - 1; }
};

/// Shortest first. The last form's tag is the one before it with a length field of zero.
inline constexpr std::array<TokenForm, 5> kTokenForms{{
    {.bytes = 1, .tag = 0, .tagBits = 2, .lengthBits = 0, .lengthBias = 3},
    {.bytes = 2, .tag = 1, .tagBits = 2, .lengthBits = 0, .lengthBias = 3},
    {.bytes = 2, .tag = 2, .tagBits = 2, .lengthBits = 4, .lengthBias = 3},
    {.bytes = 3, .tag = 3, .tagBits = 2, .lengthBits = 5, .lengthBias = 2},
    {.bytes = 4, .tag = 3, .tagBits = 7, .lengthBits = 8, .lengthBias = 3},
}};

inline constexpr std::size_t kSlotCount = 4096;

/// The hash of the three bytes at `bytes`, by which level 1 tokens name an earlier position.
constexpr std::size_t slotOf(const std::uint8_t* bytes) {
    const std::uint32_t value = bytes[0] | bytes[1] << 8 | bytes[2] << 16;
    return (value ^ value >> 12) % kSlotCount;
}

}  // namespace socketplugin::qlz
