#pragma once

#include <string>
#include <string_view>

#include "engine/math/Rect.h"

struct SpriteSource;

/// A picture of the asset folder, by name: cheap to copy, and empty by default. It is rasterised only when
/// drawn. The name is the file's stem, wherever it lies below sprites/, or its path below the asset folder
/// without the extension ("Country flag/VN"). A name that is missing is a fault and gives the empty sprite.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    static bool exists(std::string_view name);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const;
    /// Its natural size in world units, around its own origin.
    Rect bounds() const;

    const SpriteSource* source() const { return source_; }

private:
    const SpriteSource* source_ = nullptr;
};
