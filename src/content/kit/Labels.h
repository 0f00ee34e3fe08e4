#pragma once

#include <string>

#include "content/kit/Theme.h"
#include "content/kit/Widget.h"
#include "engine/ui/Stack.h"

namespace kit {

/// What a widget says. A string is a text id of the language table; `{}` is for a text that a rule fills in.
struct Words {
    Words() = default;
    Words(const char* textId) : Words(std::string(textId)) {}
    Words(const std::string& textId);

    std::string text;
};

/// Words that are in no table: numbers and signs.
Words raw(std::string text);

/// One line, aligned around its node's origin. Given a size, it shrinks to fit; in a row, it takes its own
/// width.
Widget<Text> text(Node& parent, std::string name, const Words& words, const TextStyle& style,
                  Color color = theme::kWhite);

/// Wrapped body text that fills its parent until it is placed.
Widget<Text> paragraph(Node& parent, std::string name = "Description", const Words& words = {});

/// Big golden letters over the arena.
Widget<Text> caption(Node& parent, std::string name, const Words& words, float size = kTitleSize);

/// A sprite fitted into a square of this size.
Widget<Image> icon(Node& parent, std::string name, Sprite sprite, float size);

/// A sprite at its own size times `scale`, with its origin on the node's.
Widget<Image> picture(Node& parent, std::string name, Sprite sprite, float scale = 1);

/// Nodes that line up their children and are as long as that line.
Node& row(Node& parent, std::string name, float spacing = 4);
Node& column(Node& parent, std::string name, float spacing = 4);

/// A row of an "Icon" and the text "Value".
struct Amount {
    Node& row;
    Text& value;
};
Amount amount(Node& parent, std::string name, Sprite sprite, const Words& words, float size,
              Color color = theme::kWhite);

}  // namespace kit
