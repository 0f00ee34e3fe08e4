/*
 * Checks on arbitrary bytes that decompressing never exceeds the size limit, and that non-empty
 * input survives compressing and decompressing unchanged.
 */
#include <cstdlib>

#include "net/compression/QuickLz.h"

using namespace socketplugin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes input(data, data + size);
    const auto plain = qlz::decompress(input);
    if (plain && plain->size() > qlz::kLargestPlainSize) std::abort();
    if (!input.empty() && qlz::decompress(qlz::compress(input)) != input) std::abort();
    return 0;
}
