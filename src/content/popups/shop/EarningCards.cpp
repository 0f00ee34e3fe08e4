#include "content/popups/shop/CardParts.h"
#include "content/popups/shop/Cards.h"
#include "core/scene/GameLanguage.h"
#include "menus/rewards/FirstPlayButtonController.h"
#include "menus/rewards/FreeVideoBenefitController.h"
#include "menus/shop/EarningCardController.h"

namespace shop {
namespace {

using VideoChain = FreeVideoBenefitController;

constexpr float kWidth = 160;
constexpr float kLoneWidth = 700;
constexpr float kButtonWidth = 220;
constexpr float kWindowHeight = 112;

struct Way {
    Earning earning;
    /// Of its card, and after "ShopEarn" the text id of its title. That of its description adds "Text".
    std::string name;
    const char* icon;
    Color sky;
    /// For the description.
    int amount = 0;
};

Node& addEarningCard(Node& list, const Way& way, float width) {
    const std::string textId = "ShopEarn" + way.name;
    Node& node = card(list, way.name, width, textId);
    Node& picture = window(node, kWindowHeight, way.sky);
    groundShadow(picture, 60);
    kit::bob(kit::icon(picture, "Icon", way.icon, 88).at({0, 2}));
    kit::paragraph(node, "Description", kit::raw(GameLanguage::format(textId + "Text", way.amount)))
        .stretched(10, 146, 10, 54)
        ->style.size = width > kWidth ? kit::kBodySize : kit::kDetailSize;

    const float margin = std::max(0.f, (width - kButtonWidth) / 2);
    Node& actions = node.addChild("Actions").stretched(margin, 0, margin, 0);
    auto& earning = node.add<EarningCardController>(way.earning);
    earning.openButton =
        wideButton(actions, "open", kit::Primary, "ShopEarnGo").wire(earning, &EarningCardController::open);
    earning.unavailableMark = actionArea(actions, "Unavailable");
    earning.unavailableMark->add<RoundedBox>(kit::kWellBox);
    kit::amount(*earning.unavailableMark, "Label", "icon-tick", "ShopEarnCollected", 14, theme::kMuted);
    return picture;
}

}  // namespace

void addCoinCards(Node& list) {
    const Way ways[] = {
        {Earning::Battle, "Battle", "icon-swords", kCoralSky, FirstPlayButtonController::rewardCoin},
        {Earning::VideoCoins, "Videos", "icon-video", kVioletSky,
         VideoChain::bonusCoin1 + VideoChain::bonusCoin3},
        {Earning::Wheel, "Wheel", "icon-wheel", kBlueSky},
        {Earning::TimedGift, "Gift", "icon-gift", kGreenSky},
        {Earning::DailyReward, "Daily", "icon-calendar", kCoralSky},
        {Earning::Achievements, "Achievements", "icon-trophy", kVioletSky},
    };
    for (const Way& way : ways) addEarningCard(list, way, kWidth);
}

void addDiamondCards(Node& list) {
    const Way videos{Earning::VideoDiamonds, "Diamonds", "icon-diamonds", kVioletSky,
                     VideoChain::bonusDiamond2};
    Node& picture = addEarningCard(list, videos, kLoneWidth);

    // The only way has the panel to itself, so its window also tells where diamonds come from and go to.
    constexpr float kStep = 105;
    kit::icon(picture, "From", "icon-video", 72).at({-2 * kStep, 0});
    kit::picture(picture, "To", "Chest 3", 0.9f).at({2 * kStep, -4});
    for (const float x : {-kStep, kStep}) kit::icon(picture, "Arrow", "icon-arrow-right", 36).at({x, 0});
}

}  // namespace shop
