#include "engine/audio/ClipFile.h"

#include <array>
#include <bit>
#include <fstream>
#include <map>
#include <optional>

#include <ogg/ogg.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/scene/Resources.h"

namespace {

class VorbisFile {
public:
    explicit VorbisFile(const std::filesystem::path& path) : open_(ov_fopen(path.c_str(), &file_) == 0) {}
    VorbisFile(const VorbisFile&) = delete;
    ~VorbisFile() {
        if (open_) ov_clear(&file_);
    }

    explicit operator bool() const { return open_; }
    OggVorbis_File* get() { return &file_; }

private:
    OggVorbis_File file_{};
    bool open_;
};

constexpr int kWholeFile = -1;

/// The pages of an Ogg stream, as far as they are fed to it. Each page found is checked against its checksum.
class OggPages {
public:
    OggPages() { ogg_sync_init(&sync_); }
    OggPages(const OggPages&) = delete;
    ~OggPages() { ogg_sync_clear(&sync_); }

    /// Feeds it `size` bytes read from the file at `offset`; false where they cannot be read.
    bool feed(std::ifstream& file, std::streamoff offset, std::streamsize size) {
        char* buffer = ogg_sync_buffer(&sync_, static_cast<long>(size));
        if (!buffer || !file.seekg(offset) || !file.read(buffer, size)) return false;
        return ogg_sync_wrote(&sync_, static_cast<long>(size)) == 0;
    }
    /// The next whole page, skipping what is not one.
    std::optional<ogg_page> next() {
        ogg_page page;
        for (long found; (found = ogg_sync_pageseek(&sync_, &page)) != 0;) {
            if (found > 0) return page;
        }
        return std::nullopt;
    }

private:
    ogg_sync_state sync_{};
};

/// The sample rate that the identification header of a Vorbis stream gives, which the stream's first page
/// holds alone; zero if it is no such header.
std::uint32_t sampleRateOf(const ogg_page& first) {
    // A packet type of 1, "vorbis", the version in four bytes and the channels in one, then the rate.
    constexpr std::string_view kIdentification{"\x01vorbis", 7};
    constexpr long kRateAt = 12, kRateEnd = 16;
    const std::string_view body(reinterpret_cast<const char*>(first.body), first.body_len);
    if (!ogg_page_bos(&first) || body.size() < kRateEnd || !body.starts_with(kIdentification)) return 0;
    std::uint32_t rate = 0;
    for (long byte = kRateEnd - 1; byte >= kRateAt; --byte) rate = rate << 8 | first.body[byte];
    return rate;
}

/// The length in seconds of the Vorbis stream of an Ogg file, from its first and last pages alone: the sample
/// rate of the first and the position of the last sample that the last gives. Opening it for decoding would
/// also unpack its codebooks, which takes some 0.3 ms a file: too long for a frame that meets a sound first.
/// Empty where the file cannot be read or holds no Vorbis stream.
std::optional<float> lengthOf(const std::filesystem::path& path) {
    // An Ogg page holds at most 255 segments of 255 bytes, behind a header of at most 282 bytes.
    constexpr std::streamoff kLongestPage = 282 + 255 * 255;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    OggPages head;
    if (!head.feed(file, 0, std::min(size, kLongestPage))) return std::nullopt;
    const std::optional<ogg_page> first = head.next();
    const std::uint32_t rate = first ? sampleRateOf(*first) : 0;
    if (rate == 0) return std::nullopt;

    const int stream = ogg_page_serialno(&*first);
    const std::streamoff tail = std::max<std::streamoff>(0, size - kLongestPage);
    OggPages end;
    if (!end.feed(file, tail, size - tail)) return std::nullopt;
    ogg_int64_t lastSample = 0;
    while (const std::optional<ogg_page> page = end.next()) {
        if (ogg_page_serialno(&*page) == stream && ogg_page_granulepos(&*page) >= 0)
            lastSample = ogg_page_granulepos(&*page);
    }
    return static_cast<float>(static_cast<double>(lastSample) / rate);
}

}  // namespace

const ClipFile* ClipFile::find(std::string_view name) {
    static std::map<std::string, ClipFile, std::less<>> found;
    if (const auto known = found.find(name); known != found.end()) return &known->second;

    ClipFile clip{std::string(name), resources().assetFolder() / "audio" / fmt::format("{}.ogg", name)};
    const std::optional<float> length = lengthOf(clip.path);
    if (!length) return nullptr;
    clip.length = *length;
    return &found.emplace(name, std::move(clip)).first->second;
}

ClipFile::Samples ClipFile::decode() const {
    VorbisFile file(path);
    if (!file) return {};
    const vorbis_info& format = *ov_info(file.get(), kWholeFile);
    Samples samples{.channels = format.channels, .rate = static_cast<int>(format.rate)};

    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSampleBytes = sizeof(std::int16_t);
    std::array<std::int16_t, 4096> block;
    for (;;) {
        const long bytes = ov_read(file.get(), reinterpret_cast<char*>(block.data()), sizeof block,
                                   kBigEndian, kSampleBytes, /*sgned=*/1, nullptr);
        if (bytes <= 0) return samples;
        samples.values.insert(samples.values.end(), block.begin(), block.begin() + bytes / kSampleBytes);
    }
}
