/*
 * Supplies the shared pieces of the shop's cards and keeps their measures in one place. Most
 * pieces are laid by band, which fixes a strip to the top or bottom edge of its parent while the
 * width follows the parent. Pieces measured from the top or bottom, such as windows, padlocks and
 * action strips, expect a parent that covers the whole card, otherwise they no longer line up.
 */
#include "content/popups/shop/CardParts.h"

namespace shop {
namespace {

constexpr float kWindowTop = 31;
constexpr float kRowHeight = 21;
constexpr float kTryWidth = 59;
/// The cards in view spring in one after another, wherever the list is scrolled to.
constexpr int kCardsInView = 5;

/// Spans the parent's width less the margins, at a fixed height from its top or bottom edge.
Node& band(Node& node, Vec2 edge, float from, float to) {
    // Both anchors share one y, so the height is just to - from, whatever the parent's height.
    // Offsets grow upward: below a top edge they are negative, and from must be the lower one.
    node.setAnchors({0, edge.y}, {1, edge.y});
    node.setOffsets({kCardMargin, from}, {-kCardMargin, to});
    return node;
}

Node& asAction(Node& node) {
    // The strip runs from 9 to 51 above the bottom edge.
    return band(node, anchor::kBottom, kCardMargin + 2, kCardMargin + 2 + kActionHeight);
}

}  // namespace

Node& card(Node& list, std::string name, float width, const kit::Words& title) {
    // Taken before the card is added, and wrapped at five: the sixth card gets place 0 again, so
    // cards far down a long list do not wait for all those before them.
    const int place = list.childCount() % kCardsInView;
    Node& node = kit::box(list, std::move(name), kit::kCardBox).sized({width, kCardHeight});
    band(kit::text(node, "Name", title, kit::inked(16)), anchor::kTop, -kWindowTop, -3);
    return kit::popIn(node, place);
}

Node& window(Node& card, float height, Color sky) {
    // A height of 132 gives a strip from -163 to -31, directly below the name.
    return band(kit::showcase(card, "Picture", sky), anchor::kTop, -kWindowTop - height, -kWindowTop);
}

Node& padlock(Node& parent) {
    constexpr Color kDisc = theme::kInk.withAlpha(0.85f);
    Node& disc = kit::box(parent, "Padlock", {kDisc, kDisc, kInfinity}).sized({22, 22});
    kit::icon(disc, "Icon", "icon-lock", 17);
    // The window's corner is at (-7, -31) from the card's, and the disc's centre lies 15 further
    // in on both axes. With a radius of 11, that leaves 4 to the edges.
    return disc.pinned(anchor::kTopRight, {-kCardMargin - 15, -kWindowTop - 15});
}

Node& detailRow(Node& parent, std::string name, float depth, Sprite icon) {
    Node& row = kit::box(parent, std::move(name), kit::kRowBox);
    kit::icon(row, "Icon", icon, 16).pinned(anchor::kLeft, {12, 0});
    // A depth of 40 gives a row from -50.5 to -29.5, 21 high.
    return band(row, anchor::kTop, -depth - kRowHeight / 2, -depth + kRowHeight / 2);
}

kit::Widget<Text> detailText(Node& row, std::string name, const kit::Words& words, Color color, float left) {
    return kit::text(row, std::move(name), words, kit::plain(kit::kDetailSize, anchor::kLeft), color)
        .stretched(left, 0, 4, 0);
}

Node& actionArea(Node& parent, std::string name) {
    return asAction(parent.addChild(std::move(name)));
}

kit::Widget<Button> wideButton(Node& parent, std::string name, const kit::Role& role, const kit::Words& words,
                               Sprite icon) {
    const auto button = kit::button(parent, std::move(name), role, words, icon);
    // The strip's anchors and offsets replace the button's own layout, so the button takes its
    // width from the parent.
    asAction(button);
    return button;
}

kit::Widget<Button> narrowButton(Node& parent, std::string name, const kit::Role& role,
                                 const kit::Words& words, Sprite icon, float width) {
    const auto button = kit::button(parent, std::move(name), role, words, icon).sized({width, kActionHeight});
    // The icon is a child of the label, so the chain goes down one level. Both lookups depend on
    // the names that the kit gives to a button's parts.
    button.node().child("Label").stretched(5, 0, 7, 4).child("Icon").sized({20, 20});
    kit::labelOf(button).style.size = kit::kBodySize;
    return button;
}

kit::Widget<Button> tryButton(Node& parent, std::string name) {
    return narrowButton(parent, std::move(name), kit::Video, "ShopTry", "icon-video", kTryWidth);
}

kit::Widget<Button> equipButton(Node& parent, std::string name) {
    return wideButton(parent, std::move(name), kit::Primary, "ShopEquip");
}

Node& usingMark(Node& parent, std::string name) {
    Node& mark = kit::box(parent, std::move(name), {theme::kWell, theme::kWell, 12, kit::Buy.bottom, 1.6f});
    kit::amount(mark, "Label", "icon-tick", "ShopUsing", 16, kit::Buy.top);
    return asAction(mark);
}

Node& usingRing(Node& parent, std::string name) {
    // The fill is fully transparent, which leaves just the border visible; the negative margin
    // puts it 3 outside the card.
    constexpr Color kClear = kit::Buy.top.withAlpha(0);
    return kit::box(parent, std::move(name), {kClear, kClear, 17, kit::Buy.top, 2.6f}).stretched(-3);
}

}  // namespace shop
