/*
 * Tests the QuickLZ compressor and decompressor against stored streams, exact expected bytes,
 * random round trips and damaged input. The round trips lean on the decompressor's strictness, so
 * the refusals tested last give them their weight. A refused stream yields an empty optional.
 */
#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/compression/QuickLz.h"
#include "net/support/Hex.h"

namespace socketplugin {
namespace {

TEST(Compression, ReadsAndRewritesTheReferenceStreams) {
    const auto vectors = nlohmann::json::parse(std::ifstream(TEST_DATA_FOLDER "/compression-vectors.json"));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(vectors.empty());
    for (const auto& vector : vectors) {
        SCOPED_TRACE(vector["name"].get<std::string>());
        const Bytes plain = hex(vector["plain"].get<std::string>());
        const Bytes packed = hex(vector["packed"].get<std::string>());
        EXPECT_EQ(qlz::decompress(packed), plain);
        // The compressor may choose other tokens than the stored stream did, so only the round
        // trip has to match.
        EXPECT_EQ(qlz::decompress(qlz::compress(plain)), plain);
        EXPECT_FALSE(qlz::decompress(ByteView(packed).first(packed.size() - 1)));
    }
}

TEST(Compression, WritesTheShortestTokensAndPadsTinyStreams) {
    const std::string_view text = "abcabcabcabcabcabcabcab";
    // The 23 letters (0x17) become the literals abc, one match of 16 and the last four letters as
    // literals again: 3 + 16 + 4. The packed size 0x10 counts the three header bytes as well.
    EXPECT_EQ(qlz::compress(Bytes(text.begin(), text.end())), hex("4D 10 17 08000080 616263 F600 62636162"));
    // The single byte is followed by four zeros, which the packed size includes: 3 + 4 + 1 + 4 =
    // 12, or 0C.
    EXPECT_EQ(qlz::compress(hex("41")), hex("4D 0C 01 00000080 41 00000000"));
    EXPECT_EQ(qlz::compress({}), Bytes());
}

// The decompressor refuses whatever other decoders would trip over, so a round trip checks those rules too.
TEST(Compression, RoundTripsEverySizeAndDistance) {
    // The fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto check = [&](std::size_t size, unsigned alphabet) {
        Bytes plain(size);
        for (auto& byte : plain) byte = static_cast<std::uint8_t>(random() % alphabet);
        // Inside a lambda a failed ASSERT leaves only that call, so the remaining sizes are still
        // tried.
        ASSERT_EQ(qlz::decompress(qlz::compress(plain)), plain) << size << " bytes of " << alphabet;
    };
    // A small alphabet makes for many and long matches, with 1 giving nothing but zeros. With 256,
    // matches are rare.
    for (const unsigned alphabet : {1, 2, 5, 40, 256}) {
        for (std::size_t size = 1; size < 600; ++size) check(size, alphabet);
        check(200'000, alphabet);
    }
}

TEST(Compression, RefusesBrokenStreams) {
    // Many cases are the 23-letter stream from above with one field altered, so that a single rule
    // has to catch them.
    const std::pair<const char*, const char*> cases[] = {
        {"nothing", ""},
        {"a cut header", "4F 10 00 00"},
        {"level 2", "49 10 17 08000080 616263 F600 62636162"},
        {"streaming mode", "5D 10 17 08000080 616263 F600 62636162"},
        {"a packed size inside the header", "4D 02 17 08000080 616263 F600 62636162"},
        {"items beyond the packed size", "4D 0F 17 08000080 616263 F600 62636162"},
        {"a plain size of zero", "4C 03 00"},
        {"a plain size of 4 GiB", "4F 0D000000 FFFFFFFF 00000080"},
        {"a short stored body", "4C 05 03 6162"},
        {"a control word without its top bit", "4D 10 17 08000000 616263 F600 62636162"},
        {"an offset below three", "4D 10 17 08000080 616263 B600 62636162"},
        {"an offset before the start", "4D 10 17 08000080 616263 3601 62636162"},
        {"a match into the last four bytes", "4D 0F 16 08000080 616263 F600 626361"},
        {"a match that starts too late", "4D 12 0D 08000080 616263 0C 61626361626361"},
        {"an empty level 1 slot", "45 10 17 08000080 616263 0E00 62636162"},
    };
    for (const auto& [what, stream] : cases) EXPECT_FALSE(qlz::decompress(hex(stream))) << what;

    EXPECT_TRUE(qlz::decompress(qlz::compress(Bytes(qlz::kLargestPlainSize))));
    // The test asks only that the pair of calls yields nothing, not which of the two refuses the
    // extra byte.
    EXPECT_FALSE(qlz::decompress(qlz::compress(Bytes(qlz::kLargestPlainSize + 1))));
}

}  // namespace
}  // namespace socketplugin
