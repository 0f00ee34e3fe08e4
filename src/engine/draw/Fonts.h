#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/Service.h"
#include "engine/draw/Bitmap.h"
#include "engine/math/Vec2.h"

/// One letter's shape in one of the fonts.
struct Glyph {
    std::uint16_t font = 0;
    std::uint16_t index = 0;
};

/// The game's typeface, with fallbacks for the letters that it lacks. Measures are in ems.
class Fonts : public Service<Fonts> {
public:
    static constexpr float kCapitalHeight = 0.7f;

    /// A glyph in white, and where its top-left corner lies from the pen, in pixels with y up.
    struct Raster {
        Bitmap bitmap;
        Vec2 corner;
    };

    /// Throws when a font is missing from the folder.
    explicit Fonts(const std::filesystem::path& folder);
    ~Fonts();

    /// From the first font that has the character; the replacement mark when none does.
    Glyph glyphFor(char32_t character) const;
    float advance(Glyph glyph) const;
    /// What to add to the advance of `left` when `right` follows it.
    float kerning(char32_t left, char32_t right);

    /// `em` pixels large, grown all round by `stroke` pixels and moved right by `shift` pixels.
    Raster rasterise(Glyph glyph, float em, float stroke, float shift);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

inline Fonts& fonts() {
    return Fonts::current();
}
