/*
 * Packs bytes into a level 3 stream in one greedy pass. At each position compressBody() asks
 * MatchFinder for an earlier occurrence and gives BodyWriter either a token or a literal.
 * compress() then puts the header in front, whose size depends on how long the body became.
 */
#include <algorithm>
#include <utility>

#include "net/compression/Format.h"
#include "net/compression/QuickLz.h"

namespace socketplugin::qlz {
namespace {

/// Some decoders read this far ahead whatever the stream's size.
constexpr std::size_t kShortestBody = 9;
constexpr std::size_t kLargestShortSize = 255;
/// Bounds the time spent on repetitive input.
constexpr int kMostCandidates = 32;

// Least significant byte first, unlike the big-endian fields of the frame around the stream.
void appendNumber(Bytes& bytes, std::size_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

/// Finds earlier occurrences through chains of the positions that share a slot.
class MatchFinder {
public:
    // Position 0 is a valid entry, so empty slots need a mark of their own.
    explicit MatchFinder(ByteView plain) : plain_(plain), previous_(plain.size()) { latest_.fill(kNone); }

    /// The best match allowed at `position`, which may be too short to use. Positions must not go down.
    Match longestAt(std::size_t position) {
        if (position + kLastStartFromEnd > plain_.size()) return {};
        // Positions closer than the smallest offset stay out of the chains, so no candidate can be
        // too near.
        chainUpTo(position);
        const std::size_t room = plain_.size() - kTrailingLiterals - position;
        const ByteView wanted = plain_.subspan(position, std::min(room, kTokenForms.back().longest()));

        Match best;
        // Sharing a slot does not prove equal bytes; the comparison below finds the true length,
        // which may be 0.
        std::uint32_t from = latest_[slotOf(wanted.data())];
        for (int tried = 0; tried < kMostCandidates && from != kNone; ++tried, from = previous_[from]) {
            // Chains run from newer to older positions, so once one is too far away, the rest are
            // too.
            if (position - from > kTokenForms.back().furthest()) break;
            // The earlier occurrence may run on into `position` itself. The decoder copies byte by
            // byte, so such overlaps work.
            const std::size_t length =
                std::ranges::mismatch(wanted, plain_.subspan(from)).in1 - wanted.begin();
            // On equal lengths the nearer candidate stays, as its smaller offset may fit a shorter
            // token.
            if (length > best.length) best = {length, position - from};
        }
        return best;
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    void chainUpTo(std::size_t position) {
        for (; chained_ + kSmallestOffset <= position; ++chained_) {
            // The position becomes the head of its chain and links to the previous head.
            previous_[chained_] = std::exchange(latest_[slotOf(&plain_[chained_])], chained_);
        }
    }

    ByteView plain_;
    std::array<std::uint32_t, kSlotCount> latest_;
    std::vector<std::uint32_t> previous_;
    std::uint32_t chained_ = 0;
};

/// Lays items out in groups behind their control words.
class BodyWriter {
public:
    void literal(std::uint8_t byte) {
        beginItem(false);
        body_.push_back(byte);
    }

    void token(Match match) {
        beginItem(true);
        // Takes the first form that fits. One does, because longestAt() keeps length and offset
        // within the limits of the last form.
        const TokenForm& form = *std::ranges::find_if(kTokenForms, [&](const TokenForm& candidate) {
            return match.length <= candidate.longest() && match.offset <= candidate.furthest();
        });
        const std::size_t length = match.length - form.lengthBias;
        // From the low bits up: tag, reduced length, offset.
        appendNumber(body_, form.tag | length << form.tagBits | match.offset << form.offsetShift(),
                     form.bytes);
    }

    Bytes finish() {
        body_.resize(std::max(body_.size(), kShortestBody));
        return std::move(body_);
    }

private:
    void beginItem(bool isMatch) {
        const std::size_t bit = items_++ % kItemsPerGroup;
        if (bit == 0) {
            // Kept as an index, since a pointer would dangle when `body_` grows.
            controlWordAt_ = body_.size();
            appendNumber(body_, kControlSentinel, kControlWordSize);
        }
        // Bit 10, for example, is bit 2 of the word's second byte.
        if (isMatch) body_[controlWordAt_ + bit / 8] |= 1 << bit % 8;
    }

    Bytes body_;
    std::size_t items_ = 0;
    std::size_t controlWordAt_ = 0;
};

Bytes compressBody(ByteView plain) {
    MatchFinder finder(plain);
    BodyWriter writer;
    for (std::size_t position = 0; position < plain.size();) {
        if (const Match match = finder.longestAt(position); match.length >= kShortestMatch) {
            writer.token(match);
            position += match.length;
        } else {
            writer.literal(plain[position++]);
        }
    }
    return writer.finish();
}

}  // namespace

Bytes compress(ByteView plain) {
    if (plain.empty()) return {};
    const Bytes body = compressBody(plain);
    // Both size fields share one width, so either size can force the long header. A plain size of
    // 300 does so even if the body takes 20 bytes.
    const bool longHeader = std::max(plain.size(), headerSize(false) + body.size()) > kLargestShortSize;

    Bytes stream;
    appendNumber(stream, kLevel3Flags | kCompressedFlag | (longHeader ? kLongHeaderFlag : 0), 1);
    // The packed size includes the header itself.
    appendNumber(stream, headerSize(longHeader) + body.size(), sizeFieldWidth(longHeader));
    appendNumber(stream, plain.size(), sizeFieldWidth(longHeader));
    append(stream, body);
    return stream;
}

}  // namespace socketplugin::qlz
