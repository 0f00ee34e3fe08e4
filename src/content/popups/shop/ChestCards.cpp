/*
 * Fills a shop list with a card for each chest in ShopChestList, after adding one
 * ShopChestController to that list. Each card gets its own ShopChestItemController, built with the
 * chest's index, which holds the card's picture, reward texts and price label and receives the
 * click on its button.
 */
#include "content/popups/shop/CardParts.h"
#include "content/popups/shop/Cards.h"
#include "menus/shop/ShopChestItemController.h"

namespace shop {
namespace {

constexpr float kWidth = 228;
constexpr float kWindowHeight = 121;
constexpr Color kSkies[] = {kGreenSky, kBlueSky, kVioletSky};

void addChestCard(Node& list, const ShopChestList::Chest& chest) {
    Node& node = card(list, chest.NameID, kWidth, chest.NameID);
    auto& item = node.add<ShopChestItemController>(chest.index);

    // The index picks one of three skies without a check, so it must stay within 0 to 2; a fourth
    // chest needs a fourth sky.
    Node& picture = window(node, kWindowHeight, kSkies[chest.index]);
    kit::groundShadow(picture, 104);
    item.Image = kit::picture(picture, "Chest", {}, 1.15f).at({0, -7});

    item.RewardCoin = detailText(detailRow(node, "Coins", 168, "icon-coin"), "Value", {}, theme::kCoin);
    item.RewardChampion =
        detailText(detailRow(node, "Character", 191, "icon-characters"), "Value", {}, theme::kDiamond);
    item.Price = kit::labelOf(wideButton(node, "ButtonClick", kit::Buy, {}, "icon-diamond")
                                  .wire(item, &ShopChestItemController::ButtonClick));
}

}  // namespace

void addChestCards(Node& list) {
    list.add<ShopChestController>();
    for (const auto& chest : ShopChestList::chests()) addChestCard(list, chest);
}

}  // namespace shop
