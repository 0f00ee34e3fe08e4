#include "content/popups/shop/OfferPopups.h"

#include "content/kit/Counters.h"
#include "content/kit/UnlockButtons.h"
#include "content/popups/shop/Presentation.h"
#include "content/screens/CharacterPictures.h"
#include "menus/offers/BuyArmorNotificationController.h"
#include "menus/offers/CharacterFreeTrialController.h"

namespace {

shop::Presentation presentCharacter(CharacterOffer& offer, const kit::Words& ribbon) {
    const shop::Presentation parts = shop::presentation(offer.node(), ribbon, kit::AfterHiding::Destroy);
    kit::closable(parts.popup);
    offer.popup = parts.popup;
    offer.AnimationImage = parts.stand;
    offer.facts = addCharacterFacts(parts.facts);
    return parts;
}

}  // namespace

void buildCharacterOffer(Node& root) {
    using Offer = BuyArmorNotificationController;
    auto& offer = root.add<Offer>();
    const shop::Presentation parts = presentCharacter(offer, "CharacterOfferRibbon");
    offer.TitleDescription = parts.title;
    offer.unlockButtons =
        kit::unlockButtons(parts.buttons, offer, {"BuyCoin", &Offer::BuyCoin},
                           {"BuyDiamond", &Offer::BuyDiamond}, {"BuyVideoAds", &Offer::BuyVideoAds});
    kit::walletCounters(root, kit::CounterUse::Shows);
}

void buildFreeTrial(Node& root) {
    auto& trial = root.add<CharacterFreeTrialController>();
    const shop::Presentation parts = presentCharacter(trial, "CharacterFreeTrialRibbon");
    trial.Title = parts.title;
    kit::button(parts.buttons, "ButtonClicked", kit::Video, "CharacterFreeTrialPlay", "icon-video")
        .stretched(30, 0, 30, 0)
        .wire(trial, &CharacterFreeTrialController::ButtonClicked);
}
