/*
 * Fills the shop's coin and diamond lists with cards that tell how to earn a currency or what to
 * spend it on. Every card starts as a story card, a picture with a title and a description, and
 * then gets its action. A way to earn has its own EarningCardController, which is given both a
 * button and a mark for when the way is unavailable; a way to spend switches the shop to another
 * tab.
 */
#include "content/popups/shop/CardParts.h"
#include "content/popups/shop/Cards.h"
#include "core/scene/GameLanguage.h"
#include "core/services/MenuServices.h"
#include "menus/rewards/FirstPlayButtonController.h"
#include "menus/rewards/FreeVideoBenefitController.h"
#include "menus/shop/EarningCardController.h"
#include "menus/shop/ShopCoinController.h"

namespace shop {
namespace {

using VideoChain = FreeVideoBenefitController;

constexpr float kWidth = 160;
constexpr float kWideWidth = 228;
constexpr float kWindowHeight = 112;

struct Story {
    /// Of its card, and the end of its text ids.
    std::string name;
    const char* icon;
    Color sky;
    /// For the description.
    int amount = 0;
};

/// A card with a picture over a few words. `textId` is that of its title; that of the words adds "Text".
Node& addStoryCard(Node& list, const std::string& textId, float width, const Story& story) {
    Node& node = card(list, story.name, width, textId);
    Node& picture = window(node, kWindowHeight, story.sky);
    kit::groundShadow(picture, 60);
    kit::bob(kit::icon(picture, "Icon", story.icon, 88).at({0, 2}));
    kit::paragraph(node, "Description", kit::raw(GameLanguage::format(textId + "Text", story.amount)))
        .stretched(10, 146, 10, 54)
        ->style.size = width > kWidth ? 14 : kit::kDetailSize;
    // Covers the card without insets, so that positions inside it are the same as on the card
    // itself.
    return node.addChild("Actions").stretched();
}

void addWayToEarn(Node& list, Earning way, const Story& story, float width = kWidth) {
    // The name completes the text ids: "Battle" gives "ShopEarnBattle" for the title and
    // "ShopEarnBattleText" for the description, so a new story needs both texts.
    Node& actions = addStoryCard(list, "ShopEarn" + story.name, width, story);
    auto& earning = actions.add<EarningCardController>(way);
    earning.openButton =
        wideButton(actions, "open", kit::Primary, "ShopEarnGo").wire(earning, &EarningCardController::open);
    earning.unavailableMark = actionArea(actions, "Unavailable");
    earning.unavailableMark->add<RoundedBox>(kit::kWellBox);
    kit::amount(*earning.unavailableMark, "Label", "icon-tick", "ShopEarnCollected", 14, theme::kMuted);
}

void addWayToSpend(Node& list, ShopTab tab, const Story& story) {
    Node& actions = addStoryCard(list, "ShopSpend" + story.name, kWideWidth, story);
    // The list must already hang below the node with the ShopCoinController, because the lookup
    // happens while the card is built, not on the click.
    wideButton(actions, "switchTab", kit::Secondary, "ShopSpendSee")
        .wire(*list.findAbove<ShopCoinController>(), &ShopCoinController::switchTab, static_cast<int>(tab));
}

}  // namespace

void addCoinCards(Node& list) {
    addWayToEarn(list, Earning::Battle,
                 {"Battle", "icon-swords", kCoralSky, FirstPlayButtonController::rewardCoin});
    // The amount is the sum of two coin bonuses of the video chain; its diamond bonus appears on
    // the diamond card instead.
    addWayToEarn(list, Earning::VideoCoins,
                 {"Videos", "icon-video", kVioletSky, VideoChain::bonusCoin1 + VideoChain::bonusCoin3});
    // This story and the next three give no amount, so their descriptions are formatted with 0.
    addWayToEarn(list, Earning::Wheel, {"Wheel", "icon-wheel", kBlueSky});
    addWayToEarn(list, Earning::TimedGift, {"Gift", "icon-gift", kGreenSky});
    addWayToEarn(list, Earning::DailyReward, {"Daily", "icon-calendar", kCoralSky});
    addWayToEarn(list, Earning::Achievements, {"Achievements", "icon-trophy", kVioletSky});
}

void addDiamondCards(Node& list) {
    // There is only one way to earn them, which leaves room to say what they are for.
    addWayToEarn(list, Earning::VideoDiamonds,
                 {"Diamonds", "icon-diamonds", kVioletSky, VideoChain::bonusDiamond2}, kWideWidth);
    addWayToSpend(list, ShopTab::Chests, {"Chests", "icon-chest", kBlueSky});
    addWayToSpend(list, ShopTab::Characters, {"Characters", "icon-characters", kGreenSky});
}

}  // namespace shop
