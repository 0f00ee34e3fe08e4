/*
 * Writing and reading share one cursor, and a write in the middle of the array overwrites what is
 * there.
 */
#include "net/codec/BufferData.h"

#include <algorithm>

namespace socketplugin {

void BufferData::ensureAvail(std::size_t count) {
    if (c + count > array.size()) array.resize(c + count);
}

void BufferData::write(ByteView bytes) {
    ensureAvail(bytes.size());
    std::ranges::copy(bytes, array.data() + c);
    c += bytes.size();
    b = std::max(b, c);
}

ByteView BufferData::read(std::size_t count) {
    // Subtracting keeps a huge `count` from wrapping round, as `c + count` could.
    if (count > array.size() - c) throw MalformedPayload("the payload ends early");
    c += count;
    return ByteView(array).subspan(c - count, count);
}

}  // namespace socketplugin
