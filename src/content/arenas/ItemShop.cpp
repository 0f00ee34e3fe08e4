/*
 * Builds a popup with one card for each ware, showing its name, icon and price above a button that
 * buys it. `kWares` ties each button to a cost field and a buying method of `ItemShopController`,
 * so `addCard` needs no case for any single item.
 */
#include "content/arenas/ItemShop.h"

#include "battle/items/ItemShopController.h"
#include "content/kit/Kit.h"
#include "content/kit/Rewards.h"
#include "core/util/StopTimeRegister.h"

namespace arena {
namespace {

struct Ware {
    const char* button;
    Reward::Kind kind;
    // A pointer to the field rather than a number, so the price shown comes from the controller
    // itself.
    int ItemShopController::*cost;
    void (ItemShopController::*buy)();
};

using Shop = ItemShopController;
constexpr Ware kWares[] = {
    {"buyHealth", Reward::Kind::Health, &Shop::healthCost, &Shop::buyHealth},
    {"buySA", Reward::Kind::SuperDamage, &Shop::superArrowCost, &Shop::buySA},
    {"buyShield", Reward::Kind::Shield, &Shop::shieldCost, &Shop::buyShield},
    {"buyFreeze", Reward::Kind::Freeze, &Shop::freezeCost, &Shop::buyFreeze},
};

void addCard(Node& row, Shop& shop, const Ware& ware) {
    Node& card = kit::box(row, "Card", kit::kCardBox).sized({112, 166});
    kit::text(card, "Name", kit::nameOf(ware.kind), kit::plain(kit::kBodySize)).at({0, 66}).sized({96, 22});
    Node& window = kit::showcase(card, "Window").at({0, 15}).sized({96, 72});
    kit::icon(window, "Icon", kit::iconOf(ware.kind), 58);
    // `ware.cost` binds before `.*`, so this reads the field it points to in `shop`. The label is
    // written once and does not follow later changes.
    kit::button(card, ware.button, kit::Buy, kit::raw(std::to_string(shop.*ware.cost)), "icon-coin")
        .at({0, -52})
        .sized({96, kit::kButtonHeight})
        .wire(shop, ware.buy);
}

}  // namespace

ItemShopController& itemShop(Node& popups) {
    Node& root = popups.addChild("ItemShop");
    auto [popup, body] = kit::popup(root, "ItemShopTitle", {516, 232});
    root.add<StopTimeRegister>();
    // The controller must exist before the cards, which read its costs and wire their buttons to
    // it.
    auto& shop = root.add<Shop>();
    // Four cards of 112 take 448 of the popup's 516, which leaves 68 for three gaps and the
    // margins.
    Node& row = kit::row(body, "Cards", theme::kCardGap).pinned(anchor::kCenter);
    for (const Ware& ware : kWares) addCard(row, shop, ware);
    kit::coinCounter(root, kit::CounterUse::Shows);
    kit::closable(popup);
    return shop;
}

}  // namespace arena
