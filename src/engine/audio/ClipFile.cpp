#include "engine/audio/ClipFile.h"

#include <array>
#include <bit>
#include <map>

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

}  // namespace

const ClipFile* ClipFile::find(std::string_view name) {
    static std::map<std::string, ClipFile, std::less<>> found;
    if (const auto known = found.find(name); known != found.end()) return &known->second;

    ClipFile clip{std::string(name), resources().assetFolder() / "audio" / fmt::format("{}.ogg", name)};
    VorbisFile file(clip.path);
    if (!file) return nullptr;
    clip.length = static_cast<float>(ov_time_total(file.get(), kWholeFile));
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
