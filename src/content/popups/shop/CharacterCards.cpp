/*
 * Makes one shop card for each armor in the list. addCharacterCard creates the card, its
 * controller and the figure in the window; addFacts and addActions then add the texts and the
 * groups of buttons. The controller keeps references to these groups, so that it can show the ones
 * that suit the card's state.
 */
#include "content/fighters/Portraits.h"
#include "content/kit/CharacterViews.h"
#include "content/kit/UnlockButtons.h"
#include "content/popups/shop/CardParts.h"
#include "content/popups/shop/Cards.h"
#include "menus/shop/ShopArmorItemController.h"

namespace shop {
namespace {

using Card = ShopArmorItemController;

constexpr float kWidth = 214;
constexpr float kWindowHeight = 132;
constexpr float kFigureScale = 1.08f;

void addFacts(Card& item) {
    item.infoGroup = item.node().addChild("Info").stretched();
    const kit::Amount health = kit::healthLine(*item.infoGroup, {}, kit::kDetailSize);
    // Pinned by its bottom left corner, the health line ends at 158, just inside the window, which
    // ends at 31 + 132 = 163. The skill text starts below it at 166 and stops 54 above the bottom,
    // 3 clear of the action strip.
    health.row.pivoted(anchor::kBottomLeft).pinned(anchor::kTopLeft, {kCardMargin + 5, -158});
    item.facts = {health.value, kit::paragraph(*item.infoGroup, "Skill").stretched(10, 166, 10, 54)};
    item.facts.Skill->style.size = kit::kDetailSize;
}

void addActions(Card& item) {
    Node& node = item.node();
    // The unlock buttons, the equip button and the using mark occupy the same strip, so they
    // overlap if shown together.
    item.unlockButtons =
        kit::unlockButtons(actionArea(node, "Unlock"), item, {"buy", &Card::buy},
                           {"BuyDiamond", &Card::BuyDiamond}, {"BuyVideoAds", &Card::BuyVideoAds});
    item.equipButton = equipButton(node, "equip").wire(item, &Card::equip);

    item.usingButton = node.addChild("Using").stretched();
    usingRing(*item.usingButton, "Ring");
    usingMark(*item.usingButton, "Mark");

    // Covers the whole card, because padlock measures from the card's corner. The padlock and the
    // try button appear and vanish with this one node.
    item.trialButton = node.addChild("Trial").stretched();
    padlock(*item.trialButton);
    tryButton(*item.trialButton, "trailButtonClicked")
        .pinned(anchor::kTopRight, {-41, -137})
        .wire(item, &Card::trailButtonClicked);
}

void addCharacterCard(Node& list, const ShopArmorList::Armor& armor) {
    Node& node = card(list, armor.ID, kWidth);
    auto& item = node.add<Card>();
    // Reuses the text that card() made, which is still empty at this point.
    item.title = node.child("Name").get<Text>();

    item.AnimationImage = kit::characterStand(window(node, kWindowHeight, skyOf(armor.index)), kFigureScale);
    addFacts(item);
    addActions(item);
}

}  // namespace

void addCharacterCards(Node& list) {
    for (const auto& armor : ShopArmorList::armors()) addCharacterCard(list, armor);
}

}  // namespace shop
