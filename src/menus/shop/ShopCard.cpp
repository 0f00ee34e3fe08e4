/*
 * Scrolls a card into view in its list and reports equipment changes to the shop above it.
 */
#include "menus/shop/ShopCard.h"

#include "engine/ui/ScrollView.h"
#include "menus/shop/ShopCoinController.h"

Routine ShopCard::setAtView() {
    co_await nextFrame();  // By then the list is laid out.
    const Ref<ScrollView> list = node().findAbove<ScrollView>();
    const Rect view = list->node().worldRect();
    const Rect content = list->content->worldRect();
    const float wanted = view.center().x - node().worldRect().center().x;
    // A positive shift moves the content right. With a view of 0 to 1000 and content of 0 to 3000,
    // a card at 200 wants +300 but gets 0, and one at 2900 wants -2400 but gets -2000.
    const float shift = wanted >= 0 ? std::min(wanted, view.min.x - content.min.x)
                                    : std::max(wanted, view.max.x - content.max.x);
    list->content->setWorldPosition(list->content->worldPosition() + Vec2{shift, 0});
}

void ShopCard::noteEquipmentChanged() const {
    Ref(node().findAbove<ShopCoinController>())->changedWeapon = true;
}
