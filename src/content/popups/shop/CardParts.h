#pragma once

#include "content/kit/Kit.h"
#include "content/kit/Skies.h"

/// The pieces from which the shop's cards are made. A card is laid out downward from its top edge.
namespace shop {

constexpr float kCardHeight = 258;
constexpr float kCardGap = 8;
constexpr float kCardMargin = 7;
constexpr float kActionHeight = 42;

/// The next card of a list, with the text "Name" at its top.
Node& card(Node& list, std::string name, float width, const kit::Words& title = {});

/// The bright window "Picture" below the name.
Node& window(Node& card, float height, Color sky);
/// A padlock in the window's corner, as a child of `parent`, which covers the card.
Node& padlock(Node& parent);

/// A dark line for one detail, with its icon; `depth` is its middle below the top of `parent`.
Node& detailRow(Node& parent, std::string name, float depth, Sprite icon);
/// The words of such a line, from `left` to its end.
kit::Widget<Text> detailText(Node& row, std::string name, const kit::Words& words, Color color,
                             float left = 24);

/// The strip along the bottom of `parent` in which the buttons stand.
Node& actionArea(Node& parent, std::string name);
/// A button that fills that strip.
kit::Widget<Button> wideButton(Node& parent, std::string name, const kit::Role& role, const kit::Words& words,
                               Sprite icon = {});
/// A button with a smaller label, to share the strip or to stand in a window.
kit::Widget<Button> narrowButton(Node& parent, std::string name, const kit::Role& role,
                                 const kit::Words& words, Sprite icon, float width);
kit::Widget<Button> tryButton(Node& parent, std::string name);
kit::Widget<Button> equipButton(Node& parent, std::string name);

/// What the equipped card shows in place of a button, and the ring around it.
Node& usingMark(Node& parent, std::string name);
Node& usingRing(Node& parent, std::string name);

}  // namespace shop
