#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/base/Service.h"

struct SpriteSource;

/// Finds the pictures of the asset folder by name.
class SpriteLibrary : public Service<SpriteLibrary> {
public:
    /// Throws when the folder has no sprites.
    explicit SpriteLibrary(std::filesystem::path assetFolder);

    /// Null when there is none. A source lasts as long as the program, so a sprite may be kept anywhere.
    const SpriteSource* find(std::string_view name);

private:
    std::filesystem::path fileOf(std::string_view name) const;

    std::filesystem::path assetFolder_;
    std::map<std::string, std::filesystem::path, std::less<>> filesByStem_;
    std::map<std::string, const SpriteSource*, std::less<>> found_;
};
