/*
 * Creates the text and picture widgets and the rows and columns that hold them. `text` is the base
 * of the other labels and adapts to a parent that is a stack. Words are looked up in the language
 * table as they are constructed, so a label keeps the string it was built with.
 */
#include "content/kit/Labels.h"

#include "core/scene/GameLanguage.h"

namespace kit {
namespace {

constexpr float kIconPerTextSize = 1.45f;

Node& stack(Node& parent, std::string name, Axis axis, float spacing) {
    Node& node = parent.addChild(std::move(name));
    node.add<Stack>(axis, spacing).fitsLength = true;
    return node;
}

}  // namespace

Words::Words(const std::string& textId) : text(GameLanguage::getText(textId)) {}

Words raw(std::string text) {
    // Starting from empty words avoids the constructors that would take the string for a text id.
    Words words;
    words.text = std::move(text);
    return words;
}

Widget<Text> text(Node& parent, std::string name, const Words& words, const TextStyle& style, Color color) {
    // The pivot follows the alignment, so left-aligned text starts at the node's origin and
    // centred text spreads around it.
    Text& label = parent.addChild(std::move(name)).pivoted(style.align).add<Text>(words.text, style);
    label.color = color;
    // A stack needs sizes to line up its children. The height is set in both directions, 26 for
    // size 20, but only a row lets the text choose its width; in a column the caller sets it.
    if (const auto* line = parent.find<Stack>()) {
        label.fitsWidth = line->axis == Axis::Horizontal;
        label.node().setHeight(style.size * 1.3f);
    }
    return label;
}

Widget<Text> paragraph(Node& parent, std::string name, const Words& words) {
    return text(parent, std::move(name), words, {.size = kBodySize, .wrap = true}, theme::kCream).stretched();
}

Widget<Text> caption(Node& parent, std::string name, const Words& words, float size) {
    TextStyle style = inked(size);
    style.footColor = Color::hex(0xFFB82E);
    return text(parent, std::move(name), words, style, Color::hex(0xFFEE88));
}

Widget<Image> icon(Node& parent, std::string name, Sprite sprite, float size) {
    return parent.addChild(std::move(name)).sized({size, size}).add<Image>(sprite, Image::Fit::Contain);
}

Widget<Image> picture(Node& parent, std::string name, Sprite sprite, float scale) {
    Node& node = parent.addChild(std::move(name));
    node.setScale(scale);
    return node.add<Image>(sprite, Image::Fit::Natural);
}

Node& row(Node& parent, std::string name, float spacing) {
    return stack(parent, std::move(name), Axis::Horizontal, spacing);
}

Node& column(Node& parent, std::string name, float spacing) {
    return stack(parent, std::move(name), Axis::Vertical, spacing);
}

Amount amount(Node& parent, std::string name, Sprite sprite, const Words& words, float size, Color color) {
    const float iconSize = size * kIconPerTextSize;
    // The width of 0 is only a start, since the row fits its own length. For size 20 the icon is
    // 29 and the gap 4.
    Node& line = row(parent, std::move(name), size / 5).sized({0, iconSize});
    icon(line, "Icon", sprite, iconSize);
    return {line, *text(line, "Value", words, plain(size), color)};
}

}  // namespace kit
