#pragma once

#include "content/kit/Labels.h"

namespace kit {

/// A sheet that fills the screen. Scenes use these orders, so that popups, which open on the highest, cover
/// all.
enum class Sheet { Backdrop = -10, World = 0, Foreground = 5, Interface = 10, Popups = 20 };
Node& canvas(Node& root, std::string name, Sheet sheet);

/// A rounded box: `kWellBox`, `kCardBox` or a style of your own.
Node& box(Node& parent, std::string name, const BoxStyle& style);

/// The framed violet surface of a popup. It swallows touches.
Node& panel(Node& parent, std::string name, Vec2 size);

/// A red ribbon across the top edge of its parent, with the text "Title", at least as wide as its words need.
Widget<Text> ribbon(Node& parent, const Words& title, float width = 200);

/// The dark shelf that rises from the bottom edge of its parent.
Node& dock(Node& parent, std::string name, Vec2 size);

/// The bright, sunlit window in which a card shows its weapon or character.
Node& showcase(Node& parent, std::string name, Color sky = Color::hex(0xA9BDF8));

/// A soft shadow for what stands or floats in such a window.
void groundShadow(Node& window, float width);

/// A bar in a dark groove. The fill, its child "Top", is returned in `fill`: set its `fillAmount`.
struct Bar {
    Node& groove;
    Image& fill;
};
Bar bar(Node& parent, std::string name, Vec2 size, const Role& role = Primary);

/// A small disc with the text "Text": a count, or "!" for something that is ready.
Node& badge(Node& parent, std::string name, const Words& words = raw("!"), const Role& role = Alert);

/// An `amount` on a capsule that grows with it. Without a sprite it holds the words alone.
Amount pill(Node& parent, std::string name, Sprite sprite, const Words& words, Color color = theme::kWhite,
            float size = kDetailSize);

}  // namespace kit
