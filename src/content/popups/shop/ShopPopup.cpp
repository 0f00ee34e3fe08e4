/*
 * Builds the shop: a popup with a row of tabs over a well that holds one sideways scrolling list
 * of cards for each tab. `kTabs` drives it, as each entry names a tab and the function that fills
 * its list. ShopCoinController gets the tabs and panels in that same order, and a click passes it
 * the tab's index.
 */
#include "content/popups/Popups.h"
#include "content/popups/shop/CardParts.h"
#include "content/popups/shop/Cards.h"
#include "menus/shop/ShopCoinController.h"
#include "menus/start/OnlineButtonCameraController.h"

namespace {

constexpr Vec2 kPanelSize{752, 390};
constexpr float kTabWidth = 136;
constexpr float kTabsHeight = 40;
constexpr float kScrollBarRoom = 14;
constexpr float kFadeWidth = 34;
/// How far an arrow turns the list, as a fraction of what is in view.
constexpr float kPage = 0.7f;

struct Tab {
    const char* name;
    const char* textId;
    const char* icon;
    void (*addCards)(Node& list);
};

/// In the order of `ShopTab`.
constexpr Tab kTabs[] = {
    {"Weapons", "ShopTabWeapons", "icon-weapons", shop::addWeaponCards},
    {"Coins", "ShopTabCoins", "icon-coin", shop::addCoinCards},
    {"Chests", "ShopTabChests", "icon-chest", shop::addChestCards},
    {"Characters", "ShopTabCharacters", "icon-characters", shop::addCharacterCards},
    {"Diamonds", "ShopTabDiamonds", "icon-diamond", shop::addDiamondCards},
};

/// Shows its child only while the list goes on in that direction, -1 or 1.
class MoreToSee : public Component {
public:
    MoreToSee(ScrollView& list, float direction) : list_(list), direction_(direction) {}

private:
    // The scroll position divides the width that does not fit between the two sides: with 300 too
    // much and a position of 0.25, 75 lie hidden on the left and 225 on the right. A list that
    // fits has a range of zero or less and gets no arrow. The child is switched rather than this
    // node, so that the component stays active to bring it back.
    void arrange() override {
        const float range = list_->content->size().x - list_->node().size().x;
        const float position = list_->normalizedPosition();
        node().child(0).setActive(range * (direction_ < 0 ? position : 1 - position) > shop::kCardGap);
    }

    Ref<ScrollView> list_;
    float direction_;
};

/// At one end of a list: the cards fade out, under an arrow that turns to the next ones.
void addListEnd(Node& panel, ScrollView& list, float direction) {
    const bool right = direction > 0;
    Node& end = panel.addChild("End").pinned(right ? anchor::kRight : anchor::kLeft, {0, kScrollBarRoom / 2});
    end.add<MoreToSee>(list, direction);
    Node& more = end.addChild("More");
    // Made as wide as the cards are high and then turned a quarter, so that the fade runs
    // sideways.
    kit::box(more, "Fade", {theme::kWell, theme::kWell.withAlpha(0)})
        .sized({shop::kCardHeight + 8, kFadeWidth})
        .at({-direction * (kFadeWidth / 2 + 1.5f), 0})
        .setRotation(-90 * direction);
    kit::iconButton(more, right ? "next" : "previous", kit::Secondary,
                    right ? "icon-arrow-right" : "icon-arrow-left", 40)
        .at({-5 * direction, 0})
        .wire(list,
              [direction](ScrollView& view) { view.glideBy(direction * kPage * view.node().size().x); });
}

Node& addPanel(Node& well, const Tab& tab) {
    Node& panel = well.addChild(tab.name).stretched();
    const auto list = kit::scrollList(panel, "List", Axis::Horizontal, shop::kCardGap);
    tab.addCards(*list->content);
    // Lays the cards out at once, because the next line needs the content's width to decide
    // whether to leave room for a scroll bar.
    list->content->get<Stack>().arrange();
    list.stretched(2, 2, 2, list->visibleFraction() < 1 ? kScrollBarRoom : 2);
    kit::scrollBar(panel, *list, 200).pinned(anchor::kBottom, {0, 12});
    for (const float direction : {-1.f, 1.f}) addListEnd(panel, *list, direction);
    return panel;
}

}  // namespace

void buildShop(Node& root) {
    root.setActive(false);
    auto [popup, body] = kit::popup(root, "ShopTitle", kPanelSize);
    body.parent()->at({0, -19});
    kit::walletCounters(root, kit::CounterUse::Shows);

    root.add<ShowHideOnlineButtonCamera>();
    // Has to be on the root before the panels are made: cards that lead to another tab look for it
    // above their list while they are built.
    auto& shop = root.add<ShopCoinController>();
    Node& tabs = kit::row(body, "Tabs", 3).pinned(anchor::kTop, {0, -kTabsHeight / 2});
    Node& well = kit::box(body, "Well", kit::kWellBox).stretched(0, kTabsHeight - 1, 0, -3);
    for (const Tab& tab : kTabs) {
        // Read before the tab is added, so the first tab gets 0 and the last one 4.
        const int index = static_cast<int>(shop.Tabs.size());
        shop.Tabs.emplace_back(*kit::tab(tabs, tab.name, tab.textId, tab.icon, kTabWidth)
                                    .wire(shop, &ShopCoinController::switchTab, index));
        shop.Tabs.back()->node().child("Label/Icon").sized({30, 30});
        shop.Panels.emplace_back(addPanel(well, tab));
    }
    kit::closeButton(popup).wire(shop, &ShopCoinController::close);
}
