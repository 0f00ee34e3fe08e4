#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// The Ogg Vorbis file behind an `AudioClip`.
struct ClipFile {
    /// Signed 16-bit samples, the channels interleaved.
    struct Samples {
        std::vector<std::int16_t> values;
        int channels = 0;
        int rate = 0;
    };

    std::string name;
    std::filesystem::path path;
    float length = 0;

    /// Null when there is no such sound or it is unreadable. What is found stays for the whole run.
    static const ClipFile* find(std::string_view name);

    /// Any thread may call this. A file that breaks off gives what came before the break.
    Samples decode() const;
};
