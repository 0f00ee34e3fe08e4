#pragma once

#include <string>
#include <string_view>

struct ClipFile;

/// A sound of the asset folder (audio/<name>.ogg), by name: cheap to copy, and empty by default. It is
/// decoded only when heard. A name that is missing is a fault and gives the empty clip, which plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string_view name);
    AudioClip(const char* name) : AudioClip(std::string_view(name)) {}
    AudioClip(const std::string& name) : AudioClip(std::string_view(name)) {}

    static bool exists(std::string_view name);

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& name() const;
    /// In seconds.
    float length() const;

    const ClipFile* file() const { return file_; }

private:
    const ClipFile* file_ = nullptr;
};
