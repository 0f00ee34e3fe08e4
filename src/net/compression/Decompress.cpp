/*
 * Unpacks level 1 and level 3 streams, compressed or stored, and yields nothing for a malformed
 * one. decompress() checks the header, then decompressBody() runs one loop for both levels, with a
 * token class that turns tokens into matches. That class hears of each literal and match after it
 * is added, because level 1 must rebuild the encoder's table as the output grows.
 */
#include <algorithm>

#include "net/compression/Format.h"
#include "net/compression/QuickLz.h"

namespace socketplugin::qlz {
namespace {

// `count` must be below 32, the width of the shifted value.
constexpr std::uint32_t lowBits(std::uint32_t value, unsigned count) {
    return value & ((1u << count) - 1);
}

/// Reads numbers off a stream. Past its end it gives zeros and remembers the overrun.
class Reader {
public:
    explicit Reader(ByteView bytes) : rest_(bytes) {}

    // Looking past the end is no overrun yet; the take() that follows records it.
    std::uint32_t peek() const { return rest_.empty() ? 0 : rest_.front(); }
    bool overran() const { return overran_; }

    std::uint32_t take(std::size_t width) {
        // The flag sticks: after one overrun every later take() gives 0, so callers may check once
        // after several reads.
        overran_ |= width > rest_.size();
        if (overran_) return 0;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t{rest_[i]} << 8 * i;
        rest_ = rest_.subspan(width);
        return value;
    }

private:
    ByteView rest_;
    bool overran_ = false;
};

/// Level 3 tokens carry their offset.
struct Level3Tokens {
    Match read(Reader& reader, const Bytes&) const {
        // Searches from the last form back, so when the low bits fit several tags, the later form
        // wins.
        const TokenForm& form =
            *std::find_if(kTokenForms.rbegin(), kTokenForms.rend(),
                          [&](const auto& each) { return lowBits(reader.peek(), each.tagBits) == each.tag; });
        // Peeking consumed nothing, so the token still includes its tag, which the shifts below
        // remove.
        const std::uint32_t token = reader.take(form.bytes);
        return {lowBits(token >> form.tagBits, form.lengthBits) + form.lengthBias,
                token >> form.offsetShift()};
    }
    void afterLiteral(const Bytes&) const {}
    void afterMatch(const Bytes&, std::size_t) const {}
};

/// Level 1 tokens name a slot in a table of positions, which has to be kept exactly as the encoder kept it.
class Level1Tokens {
public:
    Level1Tokens() { slots_.fill(kEmpty); }

    /// An empty slot gives offset 0, which no match may have.
    Match read(Reader& reader, const Bytes& plain) const {
        const std::uint32_t token = reader.take(2);
        const std::uint32_t shortLength = lowBits(token, kLengthBits);
        // A short length of 0 means that the next byte holds the full length. Token 0x1235 has
        // short length 5, so it copies 5 + 2 = 7 bytes from the position in slot 0x123.
        const std::size_t length = shortLength != 0 ? shortLength + kLengthBias : reader.take(1);
        const std::uint32_t from = slots_[token >> kLengthBits];
        return {length, from == kEmpty ? 0 : plain.size() - from};
    }

    // A position is entered only once enough bytes follow it to compute its slot, so entries lag
    // behind the output.
    void afterLiteral(const Bytes& plain) {
        while (next_ + kShortestMatch <= plain.size()) enterNext(plain);
    }

    // Enters the positions up to the start of the match, whose following bytes are now known, and
    // skips those inside it. Entering more or fewer would make later tokens find wrong positions.
    void afterMatch(const Bytes& plain, std::size_t start) {
        while (next_ <= start) enterNext(plain);
        next_ = static_cast<std::uint32_t>(plain.size());
    }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    static constexpr unsigned kLengthBits = 4;
    static constexpr std::uint32_t kLengthBias = 2;

    void enterNext(const Bytes& plain) {
        // A newer position replaces the older one in its slot.
        slots_[slotOf(&plain[next_])] = next_;
        ++next_;
    }

    std::array<std::uint32_t, kSlotCount> slots_;
    std::uint32_t next_ = 0;  ///< The first position neither entered nor skipped.
};

// The offset may not reach before the output's start, and the match must leave room for the
// literals that end every stream.
bool isAllowed(Match match, std::size_t start, std::size_t plainSize) {
    return match.length >= kShortestMatch && match.offset >= kSmallestOffset && match.offset <= start &&
           start + kLastStartFromEnd <= plainSize && start + match.length + kTrailingLiterals <= plainSize;
}

template <class Tokens>
std::optional<Bytes> decompressBody(ByteView body, std::size_t plainSize) {
    Reader reader(body);
    Tokens tokens;
    Bytes plain;
    // The sentinel bit is shifted down with the others: when only it is left, the group is over.
    for (std::uint32_t control = 1; plain.size() < plainSize; control >>= 1) {
        // Starting at 1 makes the first pass load a control word.
        if (control == 1) {
            control = reader.take(kControlWordSize);
            // Without its sentinel the word would not mark the end of its group. An overrun also
            // ends here, as it reads as 0.
            if (!(control & kControlSentinel)) return std::nullopt;
        }
        if (control & 1) {
            const std::size_t start = plain.size();
            const Match match = tokens.read(reader, plain);
            // Must come before the resize and the copy, which rely on the length and offset being
            // in range.
            if (!isAllowed(match, start, plainSize)) return std::nullopt;
            plain.resize(start + match.length);
            // Copies forward one byte at a time, since source and target may overlap: offset 3 and
            // length 6 turn "abc" into "abcabcabc".
            for (std::size_t i = start; i < plain.size(); ++i) plain[i] = plain[i - match.offset];
            tokens.afterMatch(plain, start);
        } else {
            plain.push_back(static_cast<std::uint8_t>(reader.take(1)));
            tokens.afterLiteral(plain);
        }
        // Discards the output if a literal or token was made up of the zeros past the end.
        if (reader.overran()) return std::nullopt;
    }
    return plain;
}

}  // namespace

std::optional<Bytes> decompress(ByteView stream) {
    Reader header(stream);
    const std::uint32_t flags = header.take(1);
    const bool longHeader = flags & kLongHeaderFlag;
    const std::size_t packedSize = header.take(sizeFieldWidth(longHeader));
    const std::size_t plainSize = header.take(sizeFieldWidth(longHeader));
    // Other unknown bits stay in `level`, so a stream that sets one matches neither level and is
    // refused.
    const std::uint32_t level = flags & ~(kCompressedFlag | kLongHeaderFlag);

    if (header.overran() || (level != kLevel1Flags && level != kLevel3Flags)) return std::nullopt;
    // The lower bound keeps the subspan below valid. Bytes after the packed size are ignored.
    if (packedSize < headerSize(longHeader) || packedSize > stream.size()) return std::nullopt;
    // Limits what a header can make the decoder allocate.
    if (plainSize == 0 || plainSize > kLargestPlainSize) return std::nullopt;

    const ByteView body = stream.first(packedSize).subspan(headerSize(longHeader));
    if (flags & kCompressedFlag) {
        return level == kLevel1Flags ? decompressBody<Level1Tokens>(body, plainSize)
                                     : decompressBody<Level3Tokens>(body, plainSize);
    }
    // A stored body may be longer than the plain size, and the excess is dropped.
    if (body.size() < plainSize) return std::nullopt;
    return Bytes(body.data(), body.data() + plainSize);
}

}  // namespace socketplugin::qlz
