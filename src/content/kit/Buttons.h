#pragma once

#include "content/kit/Labels.h"
#include "engine/ui/Button.h"

namespace kit {

constexpr float kButtonHeight = 46;
constexpr float kRoundButtonSize = 44;

/// Makes the node's rectangle a button that clicks and lurches, and draws nothing. `lurching` is what moves
/// under the finger: the node itself unless given.
Widget<Button> tappable(Node& node, Node* lurching = nullptr);

/// A button, named after its handler, as wide as its words need until it is given a size. Its child "Label"
/// is a row of "Icon" and "Text".
Widget<Button> button(Node& parent, std::string name, const Role& role, const Words& words, Sprite icon = {});

/// A disc, or with a radius a rounded square, with "Label/Icon" alone.
Widget<Button> iconButton(Node& parent, std::string name, const Role& role, Sprite icon,
                          float size = kRoundButtonSize, float radius = kInfinity);

/// A button with an empty "Label" that covers its face, for a layout of your own.
Widget<Button> blankButton(Node& parent, std::string name, const Role& role, Vec2 size, float radius = 13,
                           float lip = 5);

/// The "Text" of a button.
Text& labelOf(const Node& button);

/// A row along the bottom edge of its parent.
Node& buttonRow(Node& parent);

/// A tab, which shows as selected while it is not interactable. It reaches a little below its rectangle: draw
/// the page after it.
Widget<Button> tab(Node& parent, std::string name, const Words& words, Sprite icon, float width);

}  // namespace kit
