/*
 * Assembles buttons and tabs from a node that takes the touch, a skin that shows its state and a
 * "Label" child that holds the content. `button` and `iconButton` fill the label of a
 * `blankButton`, while a tab brings its own face and skin. The small components here look up their
 * parts by name in each late update, so the children's names and the layout must stay in step with
 * them.
 */
#include "content/kit/Buttons.h"

#include "content/kit/ButtonSkin.h"
#include "content/kit/Surfaces.h"
#include "core/ui/touch/ButtonLurchController.h"
#include "engine/ui/Canvas.h"

namespace kit {
namespace {

constexpr float kIconSize = 24;
constexpr float kSidePadding = 16;
constexpr float kNarrowest = 104;
constexpr float kIconPerDisc = 0.62f;

constexpr float kTabHeight = 40;
constexpr float kTabTuck = 16;
constexpr float kSelectedTabRise = 5;
constexpr BoxStyle kTab{Color::hex(0x6850BE), Color::hex(0x4A3498), 13, theme::kInk, theme::kOutline};
constexpr BoxStyle kSelectedTab{Primary.top, Color::hex(0xFF9F12), 13, theme::kInk, theme::kOutline};

/// Lets the words of a label shrink to what its button leaves beside the icon.
class LabelFit : public Component {
    // The limit is set anew in each late update, because a button may be given another size after
    // it is made. A label 120 wide leaves 96 for the words beside an icon of 24, and all 120 when
    // the icon is inactive.
    void lateUpdate() override {
        const Node& icon = node().child("Icon");
        node().child("Text").get<Text>().maxWidth = node().size().x - (icon.isActive() ? icon.size().x : 0);
    }
};

/// Returns the width that the label takes.
float fillLabel(Node& label, const Words& words, Sprite sprite, const TextStyle& style) {
    label.add<Stack>(Axis::Horizontal, 2.f);
    label.add<LabelFit>();
    // The icon's node is made even without a sprite and merely switched off, since `LabelFit`
    // expects to find it.
    icon(label, "Icon", sprite, kIconSize).node().setActive(static_cast<bool>(sprite));
    return text(label, "Text", words, style)->textBounds().width() + (sprite ? kIconSize : 0);
}

class TabSkin : public Component {
    void lateUpdate() override {
        // A selected tab is one that cannot be pressed, so whoever switches tabs sets just
        // `interactable`, and the look follows.
        const bool selected = !get<Button>().interactable;
        // Negative insets reach outside the tab: 16 below it in either state, and 5 above it when
        // selected.
        Node& face = node().child("Face").stretched(0, selected ? -kSelectedTabRise : 0, 0, -kTabTuck);
        face.get<RoundedBox>().style = selected ? kSelectedTab : kTab;
        face.child("Shine").get<RoundedBox>().color.a = selected ? 0.6f : 0.18f;
        Text& label = labelOf(node());
        label.style = selected ? inked(kBodySize) : plain(kBodySize);
        label.color = selected ? theme::kWhite : Color::hex(0xE4DCFF);
    }
};

}  // namespace

Widget<Button> tappable(Node& node, Node* lurching) {
    node.add<ButtonLurchController>().LurchTransform = lurching;
    return node.add<Button>();
}

Widget<Button> blankButton(Node& parent, std::string name, const Role& role, Vec2 size, float radius,
                           float lip) {
    Node& node = parent.addChild(std::move(name)).sized(size);
    node.add<Kept>();
    node.add<ButtonSkin>(role, radius, lip);
    // The bottom inset keeps the content above the lip. It equals the skin's drop at full depth, 4
    // for a lip of 5, so a pressed label comes down to the lower edge of the button and no
    // further.
    return tappable(node, &node.addChild("Label").stretched(7, 0, 7, lip - 1));
}

Widget<Button> button(Node& parent, std::string name, const Role& role, const Words& words, Sprite icon) {
    // The button starts at the least width, because its label must exist before the words can be
    // measured.
    const auto made = blankButton(parent, std::move(name), role, {kNarrowest, kButtonHeight});
    const float width = fillLabel(made.node().child("Label"), words, icon, inked(kButtonSize));
    // Words 60 wide with an icon need 60 + 24 + 2 * 16 = 116. Words 50 wide without one need 82
    // and get the least width of 104.
    return made.sized({std::max(kNarrowest, width + 2 * kSidePadding), kButtonHeight});
}

Widget<Button> iconButton(Node& parent, std::string name, const Role& role, Sprite sprite, float size,
                          float radius) {
    const auto made =
        blankButton(parent, std::move(name), role, {size, size}, radius, radius == kInfinity ? 3.f : 5.f);
    // A disc has less room towards its corners, so its icon is smaller: at a size of 44 it is
    // 27.28, against 30.8 in a rounded square.
    icon(made.node().child("Label"), "Icon", sprite, size * (radius == kInfinity ? kIconPerDisc : 0.7f));
    return made;
}

Text& labelOf(const Node& button) {
    // Works for what `button` and `tab` make. The label of an `iconButton` holds no "Text".
    return button.child("Label/Text").get<Text>();
}

Node& buttonRow(Node& parent) {
    return row(parent, "Buttons", theme::kCardGap)
        .pinned(anchor::kBottom, {0, kButtonHeight / 2})
        .sized({0, kButtonHeight});
}

Widget<Button> tab(Node& parent, std::string name, const Words& words, Sprite icon, float width) {
    Node& node = parent.addChild(std::move(name)).sized({width, kTabHeight});
    // `TabSkin` finds "Face" and, inside it, "Shine" by these names. They are added before the
    // label, which belongs on top of them.
    Node& shine = box(box(node, "Face", kTab), "Shine", {theme::kWhite, theme::kWhite, kInfinity});
    shine.pinned(anchor::kTop, {0, -5}).sized({width - 22, 2});
    Node& label = node.addChild("Label").stretched(7, 0, 7, 0);
    fillLabel(label, words, icon, plain(kBodySize));
    // The skin asks for the `Button` in its late update, so it can be added before `tappable`
    // makes that button.
    node.add<TabSkin>();
    // Just the label lurches, so the face keeps its place in the row of tabs.
    return tappable(node, &label);
}

}  // namespace kit
