/*
 * Builds the two popups that offer to continue a battle, one for coins and one for diamonds. A
 * shared template lays out the dial, the pitch and the buttons, and each public function then
 * wires its own buy button and price. While a popup is open, the ring reads the countdown of the
 * offer above it in the tree.
 */
#include "content/arenas/ContinueOffers.h"

#include "battle/modes/SaveMeMenuController.h"
#include "content/kit/Kit.h"
#include "core/scene/SoundController.h"
#include "core/ui/ChangeExclude.h"
#include "core/ui/timers/CountdownController.h"

namespace arena {
namespace {

constexpr Vec2 kButtonSize{150, 50};
constexpr float kDialSize = 112;
constexpr float kRingWidth = 8;

/// Unwinds its node's ring with the offer's countdown, and ticks through the last seconds.
class CountdownRing : public Component {
    void lateUpdate() override {
        constexpr int kTickingSeconds = 5;
        const CountdownController* counter = node().findAbove<ContinueOffer>()->counter;
        if (!counter) return;
        // With 2.5 of 10 seconds left, a quarter of the ring remains.
        get<Image>().fillAmount = clamp01(counter->currentTime / counter->duration);
        const int second = static_cast<int>(counter->currentTime);
        // Ticks as the whole second changes: falling from 5.0 to 4.9 gives the first tick, at 4.
        // The exchange stands first so that the second is remembered even when it is too early to
        // tick.
        if (second != std::exchange(second_, second) && second < kTickingSeconds)
            SoundController::play("tick");
    }

    int second_ = -1;
};

void addDial(Node& body) {
    Node& dial =
        kit::box(body, "Time", {theme::kWell, theme::kWell, kInfinity, theme::kInk, theme::kOutline});
    dial.pinned(anchor::kTop, {0, -kDialSize / 2 - 2}).sized({kDialSize, kDialSize});
    const BoxStyle ring{Color::clear(), Color::clear(), kInfinity, kit::Primary.top, kRingWidth};
    Node& hand = kit::box(dial, "Ring", ring).stretched(5);
    hand.get<Image>().fill = Image::Fill::Clockwise;
    hand.add<CountdownRing>();
    kit::pulse(kit::icon(dial, "Heart", "icon-health", 54).at({0, 11}));
    kit::text(dial, "Value", {}, kit::plain(kit::kButtonSize), theme::kCream).at({0, -22});
}

// Keeps the offer's own class, whose buy method the caller has to wire.
template <class Offer>
struct OfferParts {
    Offer& offer;
    kit::Widget<Button> buy;
};

template <class Offer>
OfferParts<Offer> addOffer(Node& popups, std::string name, const kit::Words& pitch, std::string buyName,
                           Sprite currency) {
    Node& root = popups.addChild(std::move(name));
    root.setActive(false);
    auto [popup, body] = kit::popup(root, "ContinueTitle", {350, 262});
    auto& offer = root.add<Offer>();

    addDial(body);
    kit::text(body, "Pitch", pitch, kit::plain(kit::kBodySize), theme::kCream)
        .pinned(anchor::kBottom, {0, 70});

    // Half a button and half the gap from the middle, mirrored for the buy button; a height of 25
    // rests the 50 high buttons on the body's lower edge.
    const Vec2 right{(kButtonSize.x + theme::kCardGap) / 2, kButtonSize.y / 2};
    // Left without a label, because the price differs between the offers and the caller fills it
    // in.
    const auto buy = kit::button(body, std::move(buyName), kit::Buy, {}, currency);
    buy.sized(kButtonSize).pinned(anchor::kBottom, {-right.x, right.y});
    kit::button(body, "VideoButton", kit::Video, "ContinueVideo", "icon-video")
        .sized(kButtonSize)
        .pinned(anchor::kBottom, right)
        .wire(offer, &ContinueOffer::buyByAds);
    kit::closeButton(popup).wire(offer, &ContinueOffer::closeMenu);
    kit::walletCounters(root, kit::CounterUse::Shows);

    // The dimmer keeps the battle from being touched until it has faded.
    root.child("Dimmer").add<ChangeExclude>();
    return {offer, buy};
}

}  // namespace

ContinueOffer& coinOffer(Node& popups) {
    auto [offer, buy] =
        addOffer<SaveMeMenuController>(popups, "SaveMeMenu", "ContinuePitch", "buyByCoin", "icon-coin");
    // The coin price is written once, from the offer's own cost.
    kit::labelOf(buy.wire(offer, &SaveMeMenuController::buyByCoin)).text = std::to_string(offer.coinCost);
    return offer;
}

ContinueOffer& diamondOffer(Node& popups) {
    auto [offer, buy] = addOffer<SaveMeMenuController2>(popups, "SaveMeMenu2", "ContinueLastPitch",
                                                        "buyByDiamond", "icon-diamond");
    // Here the offer gets the label itself, so that it can write the price later.
    offer.DiamondNumber = kit::labelOf(buy.wire(offer, &SaveMeMenuController2::buyByDiamond));
    return offer;
}

}  // namespace arena
