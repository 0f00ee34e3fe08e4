#pragma once

#include <optional>

#include "net/codec/Bytes.h"

/// The QuickLZ 1.5 stream format, which the protocol's payloads are compressed in.
namespace socketplugin::qlz {

inline constexpr std::size_t kLargestPlainSize = 1 << 20;

/// A level 3 stream, which may be longer than `plain`. Empty for an empty input.
Bytes compress(ByteView plain);

/// The plain bytes of a level 1 or level 3 stream. Safe on any input: it yields nothing for a stream that
/// breaks a rule of the format or claims more than kLargestPlainSize.
std::optional<Bytes> decompress(ByteView stream);

}  // namespace socketplugin::qlz
