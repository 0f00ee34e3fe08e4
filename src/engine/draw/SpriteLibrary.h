#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "engine/draw/SpriteSource.h"

/// Finds the pictures of the asset folder by name.
class SpriteLibrary : public Service<SpriteLibrary> {
public:
    /// Throws when the folder has no sprites.
    explicit SpriteLibrary(std::filesystem::path assetFolder);

    /// Null when there is none. A source lasts as long as the library, which is the engine's: a sprite is
    /// kept no longer than the run that made it.
    const SpriteSource* find(std::string_view name);

private:
    std::filesystem::path fileOf(std::string_view name) const;
    const SpriteSource* sourceOf(std::string_view name, const std::filesystem::path& file);

    std::filesystem::path assetFolder_;
    std::map<std::string, std::filesystem::path, std::less<>> filesByStem_;
    std::map<std::string, const SpriteSource*, std::less<>> found_;
    /// By file, so that two names of one file give one source. None for a file that is not a picture.
    std::map<std::filesystem::path, std::optional<SpriteSource>> sources_;
    std::uint64_t sourcesRead_ = 0;
};
