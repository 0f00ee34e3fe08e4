/*
 * Makes the surfaces that the rest of the interface is laid on, from whole canvases down to
 * badges. Each maker adds a named node to its parent and returns it, or a handle to it, for the
 * caller to place. The framed ones are stacks of rounded boxes, where the margins of one layer
 * decide how much of the layer below stays visible. Names of children matter, since other code
 * finds them by name.
 */
#include "content/kit/Surfaces.h"

#include "core/ui/layout/RectTransformResizeByAds.h"
#include "engine/ui/Canvas.h"

namespace kit {
namespace {

constexpr Color kShadow = theme::kInk.withAlpha(0.4f);
// Each layer of a panel or dock hides the middle of the one below it.
constexpr BoxStyle kPanelShadow = BoxStyle{kShadow, kShadow, 23}.withMiddleCovered();
constexpr BoxStyle kPanelLip =
    BoxStyle{Color::hex(0x33216F), Color::hex(0x33216F), 23, theme::kInk, 2.5f}.withMiddleCovered();
constexpr BoxStyle kPanelRim = BoxStyle{Color::hex(0x9A80F0), Color::hex(0x6248BC), 21}.withMiddleCovered();
// The radii shrink with the inset of each layer, 23, 21 and 17, so that the corners look parallel.
constexpr BoxStyle kPanelFace{Color::hex(0x47318F), theme::kPanel, 17};

constexpr float kDockRadius = 22;
constexpr BoxStyle kDockRim =
    BoxStyle{theme::kRim, theme::kRim, kDockRadius, theme::kInk, theme::kOutline}.withMiddleCovered();
constexpr BoxStyle kDockFace{theme::kPanel, theme::kInk, kDockRadius - 4};

constexpr float kRibbonHeight = 58;
constexpr float kRibbonTails = 76;

}  // namespace

Node& canvas(Node& root, std::string name, Sheet sheet) {
    Node& node = root.addChild(std::move(name)).stretched();
    // The value of the enumerator is the canvas's order, so renumbering `Sheet` changes what
    // covers what.
    node.add<Canvas>(static_cast<int>(sheet));
    node.add<RectTransformResizeByAds>();
    return node;
}

Node& box(Node& parent, std::string name, const BoxStyle& style) {
    Node& node = parent.addChild(std::move(name));
    node.add<RoundedBox>(style);
    return node;
}

Node& panel(Node& parent, std::string name, Vec2 size) {
    Node& node = parent.addChild(std::move(name)).sized(size);
    // Equal and opposite margins keep the size and move the shadow down by 7.
    box(node, "Shadow", kPanelShadow).stretched(0, 7, 0, -7);
    // The lip spans the whole panel, so this one layer is enough to stop touches anywhere on it.
    box(node, "Lip", kPanelLip).stretched().get<RoundedBox>().takesTouches = true;
    // The wider margin at the foot leaves 7 of the lip showing there, against 2.4 at the other
    // sides, which makes the panel look thick.
    box(node, "Rim", kPanelRim).stretched(2.4f, 2.4f, 2.4f, 7);
    box(node, "Face", kPanelFace).stretched(6, 6, 6, 10.5f);
    return node;
}

Widget<Text> ribbon(Node& parent, const Words& title, float width) {
    Node& node = parent.addChild("Ribbon").pinned(anchor::kTop, {0, -2});
    node.add<Image>("ribbon");
    // The label comes before the size, because its measured words decide the width. Words 180 wide
    // need 180 + 76 + 20 = 276, and the label gets 200 of that; words 90 wide need 186, so the
    // default of 200 holds.
    const auto label = text(node, "Title", title, inked(21));
    node.setSize({std::max(width, label->textBounds().width() + kRibbonTails + 20), kRibbonHeight});
    return label.sized({node.size().x - kRibbonTails, 30}).at({0, 1});
}

Node& dock(Node& parent, std::string name, Vec2 size) {
    Node& node =
        parent.addChild(std::move(name)).pivoted(anchor::kBottom).pinned(anchor::kBottom).sized(size);
    // The layers reach one corner radius below the dock, so the rounded lower corners fall outside
    // it and the foot looks straight.
    box(node, "Rim", kDockRim).stretched(0, 0, 0, -kDockRadius);
    box(node, "Face", kDockFace).stretched(4, 4, 4, -kDockRadius);
    return node;
}

Node& showcase(Node& parent, std::string name, Color sky) {
    Node& node = box(parent, std::move(name), {sky, Color::hex(0xFFEBC8), 10, theme::kInk, 1.6f});
    Node& rays = node.addChild("Rays").stretched(3);
    rays.add<Image>("rays", Image::Fit::Contain).color = theme::kWhite.withAlpha(0.7f);
    // The corners are fractions of the window, so the sparkles keep their places at whatever size
    // the caller gives it.
    for (const auto& [corner, size] : {std::pair<Vec2, float>{{0.13f, 0.8f}, 11}, {{0.88f, 0.22f}, 8}}) {
        icon(node, "Sparkle", "sparkle", size).pinned(corner);
    }
    return node;
}

void groundShadow(Node& window, float width) {
    constexpr Color kShade = theme::kInk.withAlpha(0.16f);
    // A full circle is squashed by its scale into an ellipse: a width of 50 comes out 7 high. A
    // box sized 50 by 7 would be a capsule instead.
    Node& disc = box(window, "Shadow", {kShade, kShade, kInfinity}).sized({width, width});
    disc.pinned(anchor::kBottom, {0, 10}).setScale({1, 0.14f});
}

Bar bar(Node& parent, std::string name, Vec2 size, const Role& role) {
    Node& groove = box(parent, std::move(name), {theme::kInk, theme::kInk, kInfinity}).sized(size);
    // The margin of 1.5 leaves the groove visible as a rim around the fill.
    Node& fill =
        box(groove, "Top", {role.top, role.bottom, kInfinity}).pivoted(anchor::kLeft).stretched(1.5f);
    return {groove, fill.get<Image>()};
}

Node& badge(Node& parent, std::string name, const Words& words, const Role& role) {
    Node& disc =
        box(parent, std::move(name), {role.top, role.bottom, kInfinity, theme::kInk, 1.8f}).sized({20, 20});
    // The disc does not grow with its words: 15 of its 20 are left for them between the side
    // margins.
    text(disc, "Text", words, plain(kDetailSize)).stretched(2.5f, 0, 2.5f, 0);
    return disc;
}

Amount pill(Node& parent, std::string name, Sprite sprite, const Words& words, Color color, float size) {
    const Amount content = amount(parent, std::move(name), sprite, words, size, color);
    // `amount` makes the icon in any case, so it is switched off when there is no sprite to show.
    content.row.child("Icon").setActive(static_cast<bool>(sprite));
    // Height and padding follow the text: at size 12 the capsule is 19.8 high with a padding of 6.
    content.row.setHeight(size * 1.65f);
    content.row.get<Stack>().padding = size / 2;
    content.row.add<RoundedBox>(kPillBox);
    return content;
}

}  // namespace kit
