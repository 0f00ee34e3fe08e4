/*
 * Builds the coin and diamond counters from one shared layout: an emblem, a capsule and a number.
 * The two public functions pick the look, add the controller and wire the tap if the counter has a
 * button. The use passed in decides the plus sign, the room left for the number and whether
 * sprites fly to the emblem.
 */
#include "content/kit/Counters.h"

#include "content/kit/ButtonSkin.h"
#include "content/kit/Buttons.h"
#include "content/kit/GainFlourish.h"
#include "content/kit/Surfaces.h"
#include "engine/ui/Canvas.h"

namespace kit {
namespace {

struct CounterLook {
    const char* sprite;
    Color color;
    float left;
    float width;
};

constexpr CounterLook kCoins{"icon-coin", theme::kCoin, 10, 124};
constexpr CounterLook kDiamonds{"icon-diamond", theme::kDiamond, 138, 100};
constexpr BoxStyle kCapsule{theme::kWell, theme::kWell, kInfinity, theme::kInk, theme::kOutline};

Node& counter(Node& parent, std::string name, const CounterLook& look, CounterUse use) {
    Node& node = parent.addChild(std::move(name)).sized({look.width, 40});
    node.add<Kept>();
    // The look gives the left edge, the pin takes the centre: coins sit at 10 + 62 = 72 and end at
    // 134, 4 short of the diamonds' 138.
    node.pinned(anchor::kTopLeft, {look.left + look.width / 2, -30});
    // The battle's coins fly to the first image.
    const auto emblem = icon(node, "Icon", look.sprite, 40).pinned(anchor::kLeft, {16, 0});
    box(node, "Capsule", kCapsule).stretched(10, 5, 0, 5);
    const auto number = text(node, "Number", {}, plain(kButtonSize, anchor::kLeft), look.color);
    // The 37 clears the emblem, which reaches 16 + 20 = 36. On the right, 28 clears the plus,
    // whose far edge is 14 + 13 = 27 from the side.
    number.stretched(37, 0, use == CounterUse::OpensShop ? 28 : 10, 0);

    if (use == CounterUse::OpensShop) {
        Node& plus = node.addChild("Plus").pinned(anchor::kRight, {-14, 0}).sized({26, 26});
        plus.add<ButtonSkin>(Buy, kInfinity, 2.5f);
        icon(plus, "Icon", "icon-plus", 17).at({0, 1});
        tappable(node, &plus);
    }
    emblem.node().drawOrder = 1;  // What flies to it passes over the rest of the screen.
    emblem.node().add<Live>();
    auto& flourish = emblem.node().add<GainFlourish>(*number);
    // In battle the sprite stays empty, which leaves the flourish only its bump.
    if (use != CounterUse::Battle) flourish.flying = look.sprite;
    return node;
}

}  // namespace

Widget<CoinController> coinCounter(Node& parent, CounterUse use) {
    Node& node = counter(parent, use == CounterUse::OpensShop ? "showShopCoin" : "Coins", kCoins, use);
    auto& coins = node.add<CoinController>();
    // Null unless the use is OpensShop, so the other counters are left unwired.
    if (auto* button = node.find<Button>()) button->wire(coins, &CoinController::showShopCoin);
    return coins;
}

Widget<DiamondController> diamondCounter(Node& parent, CounterUse use) {
    Node& node =
        counter(parent, use == CounterUse::OpensShop ? "showShopDiamond" : "Diamonds", kDiamonds, use);
    auto& diamonds = node.add<DiamondController>();
    if (auto* button = node.find<Button>()) button->wire(diamonds, &DiamondController::showShopDiamond);
    return diamonds;
}

void walletCounters(Node& parent, CounterUse use) {
    coinCounter(parent, use);
    diamondCounter(parent, use);
}

}  // namespace kit
