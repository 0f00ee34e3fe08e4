/*
 * Fills the shop's list with a card for each weapon in WeaponPref. A card shows the weapon, its
 * damage bar and two further values, and carries two views that cover the same area: "Locked" with
 * the buy and trial buttons, and "Enabled" with the marks and the button for equipping it. The
 * buttons call the card's own WeaponItemController, which is therefore added before the views.
 */
#include "content/fighters/Weapons.h"
#include "content/popups/shop/CardParts.h"
#include "content/popups/shop/Cards.h"
#include "menus/shop/WeaponItemController.h"

namespace shop {
namespace {

constexpr float kWidth = 160;
constexpr float kWindowHeight = 99;
constexpr float kBuyWidth = 84;
constexpr float kValueColumn = 62;
constexpr Vec2 kDamageBarSize{84, 12};
constexpr int kDamageNotches = 5;

void addDamageBar(Node& info) {
    Node& row = info.addChild("Damage").pinned(anchor::kTop, {0, -145}).sized({kWidth - 2 * kCardMargin, 16});
    detailText(row, "Title", "ShopDamage", theme::kMuted, 3).stretched(3, 0, kDamageBarSize.x, 0);
    const kit::Bar bar = kit::bar(row, "Value", kDamageBarSize, kit::Alert);
    bar.groove.pivoted(anchor::kRight).pinned(anchor::kRight);
    bar.fill.node().name = "Image";
    // Four lines, at 0.2, 0.4, 0.6 and 0.8 of the width, cut the bar into five parts. The cast
    // keeps the division from rounding down to 0.
    for (int notch = 1; notch < kDamageNotches; ++notch) {
        kit::box(bar.groove, "Notch", {theme::kInk})
            .pinned({static_cast<float>(notch) / kDamageNotches, 0.5f})
            .sized({1.4f, kDamageBarSize.y});
    }
}

void addDetail(Node& info, std::string name, float depth, Sprite icon, const char* title, Color color) {
    Node& row = detailRow(info, std::move(name), depth, icon);
    // The right inset ends the title 62 from the row's left edge, where the column of the value
    // begins.
    detailText(row, "Title", title, theme::kMuted).stretched(24, 0, row.size().x - kValueColumn, 0);
    detailText(row, "Value", {}, color, kValueColumn);
}

void addLockedView(WeaponItemController& item) {
    Node& locked = item.node().addChild("Locked").stretched();
    padlock(locked);

    // The buttons are placed by their centres, so half their height is part of the inset and half
    // their width is added below. The trial button mirrors the buy button from the right.
    constexpr Vec2 kInset{kCardMargin, kCardMargin + 2 + kActionHeight / 2};
    Node& buy = narrowButton(locked, "Buy", kit::Buy, {}, "icon-coin", kBuyWidth)
                    .pinned(anchor::kBottomLeft, {kInset.x + kBuyWidth / 2, kInset.y})
                    .wire(item, &WeaponItemController::buyButtonClicked);
    // Must come before the next line, which looks up the icon under the new name.
    buy.child("Label").name = "Cost";
    item.coinShaking = buy.child("Cost/Icon");

    Node& trial =
        tryButton(locked, "trialButtonClicked").wire(item, &WeaponItemController::trialButtonClicked);
    trial.pinned(anchor::kBottomRight, {-kInset.x - trial.size().x / 2, kInset.y});
}

void addOwnedView(WeaponItemController& item) {
    Node& owned = item.node().addChild("Enabled").stretched();
    usingRing(owned, "ActiveMark");
    usingMark(owned, "Using Button");
    equipButton(owned, "ActiveButton").wire(item, &WeaponItemController::activeButtonClicked);
}

void addWeaponCard(Node& list, const WeaponPref::WeaponProperty& weapon) {
    // A weapon's index needs an entry in figure::weapons() too, as its sky, sprite and optional
    // decoration come from there.
    const figure::CardLook& look = figure::weapons().at(weapon.index).card;
    Node& node = card(list, weapon.resourceName, kWidth);
    Node& picture = window(node, kWindowHeight, look.sky);
    kit::groundShadow(picture, 56);
    kit::bob(kit::picture(picture, "Weapon", look.sprite, 1.42f).at({0, 2}));
    if (look.decorate) look.decorate(picture);

    Node& info = node.addChild("Info").stretched();
    addDamageBar(info);
    addDetail(info, "Delay", 168, "icon-clock", "ShopDelay", theme::kDiamond);
    addDetail(info, "Power", 191, "icon-super", "ShopPower", theme::kCoin);

    auto& item = node.add<WeaponItemController>(weapon.index);
    addLockedView(item);
    addOwnedView(item);
}

}  // namespace

void addWeaponCards(Node& list) {
    for (const auto& weapon : WeaponPref::weapons()) addWeaponCard(list, weapon);
}

}  // namespace shop
