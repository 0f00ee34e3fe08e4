#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Graphic.h"

struct TextLayout;

struct TextStyle {
    /// The font's em, in world units.
    float size = 16;
    /// Where the lines sit in the node's rectangle, as an anchor.
    Vec2 align = anchor::kCenter;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// How far the text may shrink to fit the rectangle; what is still too long ends in an ellipsis. An empty
    /// rectangle limits nothing.
    float smallestScale = 0.6f;
    /// A stroke around the letters, as a fraction of the size (half of it shows), and its colour.
    float outline = 0;
    Color outlineColor = Color::hex(0);
    /// The stroke is drawn once more, this fraction of the size lower.
    float shadow = 0;
    /// Tints the foot of the letters, for a vertical gradient.
    std::optional<Color> footColor;
};

/// Shows UTF-8 text in the graphic's colour. Markup changes the colour or the size of a stretch:
/// `<color=#RRGGBB>` (also with alpha, also quoted) up to `</color>`, and `<size=42>` up to `</size>`.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}) : text(std::move(text)), style(style) {}

    std::string text;
    TextStyle style;
    /// Off, the text is shown letter for letter: for anything that another person typed.
    bool markup = true;
    /// Keeps the node as wide as the text (up to `maxWidth`), so that a row can line it up.
    bool fitsWidth = false;
    float maxWidth = kInfinity;

    /// `outside` in a form that shows letter for letter inside a text with markup.
    static std::string literal(std::string_view outside);

    /// What a reader sees: the text without its markup.
    std::string plainText() const;
    /// The box that the letters take, in the node's space.
    Rect textBounds() const;
    /// Worked out anew only when the text, its style or its room has changed.
    const TextLayout& layout() const;

    void draw(Painter& painter) const override;

private:
    void arrange() override;
    void drawStrokes(Painter& painter, float drop) const;

    mutable std::shared_ptr<const TextLayout> layout_;
};
