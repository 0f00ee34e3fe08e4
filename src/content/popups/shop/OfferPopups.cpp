#include "content/popups/shop/OfferPopups.h"

#include "content/kit/UnlockButtons.h"
#include "content/popups/shop/CardParts.h"
#include "content/screens/CharacterPictures.h"
#include "engine/ui/Canvas.h"
#include "menus/offers/BuyArmorNotificationController.h"
#include "menus/offers/CharacterFreeTrialController.h"

namespace {

constexpr Vec2 kPanelSize{540, 280};
constexpr float kPictureWidth = 190;
constexpr float kButtonsHeight = 50;
constexpr float kFigureScale = 1.7f;

/// What differs between the two popups.
struct OfferParts {
    Text& title;
    Node& buttons;
};

/// The character on the left; on the right a title, the facts and room for the buttons.
OfferParts presentCharacter(CharacterOffer& offer, const kit::Words& ribbon) {
    auto [popup, body] = kit::popup(offer.node(), ribbon, kPanelSize, kit::AfterHiding::Destroy);
    offer.popup = popup;
    kit::closable(popup);

    Node& picture = kit::showcase(body, "Picture").stretched(0, 0, body.size().x - kPictureWidth, 0);
    shop::groundShadow(picture, 84);
    Node& frame = picture.addChild("Frame").stretched(1.6f);
    frame.add<Mask>();
    offer.AnimationImage = frame.addChild("AnimationImage").pinned(anchor::kBottom, {-8, 9});
    offer.AnimationImage->setScale(kFigureScale);

    Node& side = body.addChild("Details").stretched(kPictureWidth + 12, 0, 0, 0);
    const auto title = kit::caption(side, "Title", {}, 24).pinned(anchor::kTop, {0, -20});
    title.sized({side.size().x, 34});
    offer.facts = addCharacterFacts(side.addChild("Facts").stretched(0, 44, 0, kButtonsHeight + 12));
    return {*title, side.addChild("Buttons").stretched(0, side.size().y - kButtonsHeight, 0, 0)};
}

}  // namespace

void buildCharacterOffer(Node& root) {
    using Offer = BuyArmorNotificationController;
    auto& offer = root.add<Offer>();
    const auto [title, buttons] = presentCharacter(offer, "CharacterOfferRibbon");
    offer.TitleDescription = title;
    offer.unlockButtons =
        kit::unlockButtons(buttons, offer, {"BuyCoin", &Offer::BuyCoin}, {"BuyDiamond", &Offer::BuyDiamond},
                           {"BuyVideoAds", &Offer::BuyVideoAds});
    kit::walletCounters(root, kit::CounterUse::Shows);
}

void buildFreeTrial(Node& root) {
    auto& trial = root.add<CharacterFreeTrialController>();
    const auto [title, buttons] = presentCharacter(trial, "CharacterFreeTrialRibbon");
    trial.Title = title;
    kit::button(buttons, "ButtonClicked", kit::Video, "CharacterFreeTrialPlay", "icon-video")
        .stretched(30, 0, 30, 0)
        .wire(trial, &CharacterFreeTrialController::ButtonClicked);
}
