/*
 * Shows a string by way of a cached layout, whose letters are placed relative to the anchor point
 * of the node's rectangle. Measuring, arranging and drawing all go through `layout()`, which
 * rebuilds it when the text, settings or room differ. Drawing makes up to three passes over the
 * letters: shadow, outline, then the letters themselves.
 */
#include "engine/draw/Text.h"

#include <utf8cpp/utf8.h>

#include "engine/draw/Markup.h"
#include "engine/draw/Painter.h"
#include "engine/draw/TextLayout.h"

namespace {

/// Letters look thinner inside a dark stroke, so there they are grown by this many ems.
constexpr float kOutlinedThickening = 0.014f;

}  // namespace

std::string Text::literal(std::string_view outside) {
    return markup::escape(outside);
}

std::string Text::plainText() const {
    std::string plain;
    for (const StyledCharacter& styled : markup::parse(text, markup)) utf8::append(styled.character, plain);
    return plain;
}

Rect Text::textBounds() const {
    const Vec2 origin = node().rect().pointAt(style.align);
    const Rect& bounds = layout().bounds;
    return {origin + bounds.min, origin + bounds.max};
}

const TextLayout& Text::layout() const {
    // When the node follows the text, its own width can't be the limit: `arrange` sets it from
    // this layout, so a node once narrow would hold the text narrow.
    const Vec2 room{fitsWidth ? maxWidth : node().size().x, node().size().y};
    const TextLayout::Settings settings{markup,     style.size,          style.align,
                                        style.wrap, style.smallestScale, room};
    // The fields are public and announce no change, so each call compares them. A reference
    // returned earlier may end with a rebuild.
    if (!layout_ || layout_->settings != settings || layout_->text != text) {
        layout_ = std::make_shared<TextLayout>(text, settings);
    }
    return *layout_;
}

void Text::arrange() {
    if (fitsWidth) node().setWidth(layout().bounds.width());
}

void Text::draw(Painter& painter) const {
    // The bounds are grown by one em, as strokes and shadow reach beyond the letters.
    if (text.empty() || !painter.shows(textBounds().grown(style.size))) return;
    // Each pass covers all letters before the next begins, so no letter's stroke lies over its
    // neighbour.
    if (style.shadow > 0) drawStrokes(painter, style.shadow);
    if (style.outline > 0) drawStrokes(painter, 0);

    const Vec2 origin = node().rect().pointAt(style.align);
    for (const TextLayout::Letter& letter : layout().letters) {
        // A colour from the markup replaces the hue, but still fades with the graphic's alpha.
        const Color head = letter.color ? letter.color->withAlpha(letter.color->a * color.a) : color;
        // The foot colour multiplies the head's colour instead of replacing it, so coloured
        // stretches keep their hue.
        const Color foot = head * style.footColor.value_or(Color{});
        painter.glyph(letter.glyph, origin + letter.pen, letter.size,
                      {head, foot, style.outline > 0 ? kOutlinedThickening : 0});
    }
}

void Text::drawStrokes(Painter& painter, float drop) const {
    const Vec2 origin = node().rect().pointAt(style.align);
    for (const TextLayout::Letter& letter : layout().letters) {
        // Strokes overlap and lie under the letters: they fade faster, or a fading text would turn dark.
        const float alpha = color.a * letter.color.value_or(Color{}).a;
        // At an alpha of 0.5 and full opacity the stroke's own alpha is scaled by 0.5 * 0.5 * 0.5
        // = 0.125, while the letter keeps 0.5.
        const float shown = alpha * painter.opacity;
        const Color ink = style.outlineColor.withAlpha(style.outlineColor.a * alpha * shown * shown);
        painter.glyph(letter.glyph, origin + letter.pen, letter.size, {ink, ink, style.outline / 2, drop});
    }
}
