#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Fonts.h"
#include "engine/math/Rect.h"

/// Where each letter of a text goes, in world units, whatever the screen's density.
struct TextLayout {
    /// All that a layout depends on besides the text. The fields are those of `TextStyle`.
    struct Settings {
        bool markup = true;
        float size = 16;
        Vec2 align;
        bool wrap = false;
        float smallestScale = 1;
        /// A side that is not positive limits nothing.
        Vec2 room;

        bool operator==(const Settings&) const = default;
    };

    struct Letter {
        char32_t character;
        Glyph glyph;
        /// On the baseline.
        Vec2 pen;
        float size;
        std::optional<Color> color;
    };

    TextLayout(std::string text, const Settings& settings);

    std::string text;
    Settings settings;
    /// Those that show. Like `bounds`, they are measured from the point of the room that `align` names.
    std::vector<Letter> letters;
    Rect bounds;
    int lineCount = 0;
};
