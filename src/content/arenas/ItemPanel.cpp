/*
 * Builds the tray of four item buttons and the switch that slides it off the bottom edge. `kSlots`
 * drives it: `itemPanel` makes one button for each entry and wires it to that entry's method on
 * the panel controller. The "show" flag of the tray's animator chooses between the hidden and the
 * shown state, and the switch's arrow turns along with the slide. `itemButtonTwin` makes a further
 * button from the same table, so both copies look and act alike.
 */
#include "content/arenas/ItemPanel.h"

#include "battle/items/ItemNumberCountController.h"
#include "battle/items/ItemPanelButton.h"
#include "battle/items/ItemPanelController.h"
#include "battle/items/ItemPanelFlip.h"
#include "content/kit/ButtonSkin.h"
#include "content/kit/Kit.h"
#include "engine/animation/StateAnimator.h"

namespace arena {
namespace {

struct Slot {
    // Names the button's node and is what `itemButtonTwin` looks up. It can differ from `kind`:
    // "superarrow" has the kind "superdamage".
    const char* name;
    /// As `itemStock` knows it.
    const char* kind;
    const char* icon;
    kit::Role role;
    // Only printed on the button's label here. The panel controller is not told of it, so the two
    // must be kept in step.
    int price;
    void (ItemPanelController::*touched)();
    // Distance from the middle of the tray. With buttons 47 wide, the outer ones at 90 reach
    // 113.5, inside the tray's half width of 128.
    float x;
};

constexpr kit::Role kCream{theme::kWhite, Color::hex(0xFFE3CC), Color::hex(0xD9907E)};

constexpr Slot kSlots[] = {
    {"health", "health", "icon-health", kCream, 100, &ItemPanelController::touchedHealth, -90},
    {"superarrow", "superdamage", "icon-super", kit::Secondary, 50, &ItemPanelController::touchedSA, -30},
    {"shield", "shield", "icon-shield", kit::Primary, 150, &ItemPanelController::touchedShield, 30},
    {"freeze", "freeze", "icon-freeze", kit::Video, 200, &ItemPanelController::touchedFreeze, 90},
};

constexpr Vec2 kTraySize{256, 55};
constexpr float kButtonSize = 47;
constexpr float kButtonHeight = 40;
// The buttons' tops are at 40 + 23.5 = 63.5, so moving down by 76 takes them below the screen's
// edge.
constexpr Vec2 kHiddenPlace{0, -76};
constexpr float kSlideSeconds = 0.18f;
/// On the side away from the player, whose thumb is busy there.
constexpr Vec2 kSwitchPlace{154, 24};

Node& itemButton(Node& parent, ItemPanelController& panel, const Slot& slot) {
    Node& node = parent.addChild(slot.name).sized({kButtonSize, kButtonSize});
    node.add<kit::ButtonSkin>(slot.role, kInfinity, 3.5f);
    Node& icon = kit::icon(node, "icon", slot.icon, 34).at({0, 1});
    kit::tappable(node, &icon).wire(panel, slot.touched);

    kit::pill(node, "PriceLayout", "icon-coin", kit::raw(std::to_string(slot.price)), theme::kCoin, 11)
        .row.at({0, -27});
    kit::badge(node, "Number").at({17, 16});
    kit::text(node.addChild("number").at({-18, 17}), "text", {}, kit::inked(kit::kDetailSize));
    node.add<ItemNumberCountController>(slot.kind);
    return node;
}

/// The arrow of the switch points the way that the panel will go.
AnimationClip resting(Vec2 place, float arrowAngle) {
    const auto turnArrow = [](Node& tray, float degrees) {
        // The clip runs on the tray but the arrow belongs to its sibling, hence the way through
        // the parent. Renaming the switch or its label's children breaks this path.
        tray.parent()->child("switchPanel/Label/Icon").setRotation(degrees);
    };
    AnimationClip clip(Wrap::Hold);
    clip.position("", {{0, place}}).value("", "arrow", turnArrow, {{0, arrowAngle}});
    return clip;
}

}  // namespace

ItemPanelButton& itemPanel(Node& interface, Side playerSide) {
    Node& root = interface.addChild("ItemPanel").pinned(anchor::kBottom);
    auto& flip = root.add<ItemPanelFlip>();

    Node& tray = kit::dock(root, "Tray", kTraySize);
    auto& panel = tray.add<ItemPanelController>();
    for (const Slot& slot : kSlots)
        flip.items.emplace_back(itemButton(tray, panel, slot).at({slot.x, kButtonHeight}));
    tray.add<StateAnimator>(TimeBase::Real)
        .state("hidden", resting(kHiddenPlace, 90))
        .state("shown", resting({}, -90))
        .when("hidden", "shown", "show", true, kSlideSeconds)
        .when("shown", "hidden", "show", false, kSlideSeconds);

    const auto button =
        kit::iconButton(root, "switchPanel", kit::Quiet, "icon-arrow-right", 40).at(kSwitchPlace);
    auto& toggle = button.node().add<ItemPanelButton>();
    toggle.panel = panel;
    // Must be the same place as in the "hidden" state above, hence the shared constant.
    toggle.hiddenPosition = kHiddenPlace;
    button.wire(toggle, &ItemPanelButton::switchPanel);

    // The switch joins the item buttons, so all five are listed before the side is set.
    flip.items.emplace_back(button.node());
    flip.rightHand(playerSide == Side::Right);
    return toggle;
}

Node& itemButtonTwin(Node& parent, ItemPanelController& panel, std::string_view item, Side playerSide) {
    // `item` must be one of the names in `kSlots`, as the result is used without a check. The
    // comparison is by content, not by pointer.
    const Slot& slot = *std::ranges::find(kSlots, item, &Slot::name);
    // The twin is not in `flip.items`, so its side is settled here, once.
    return itemButton(parent, panel, slot)
        .pinned(anchor::kBottom, onSide(playerSide, {slot.x, kButtonHeight}));
}

}  // namespace arena
