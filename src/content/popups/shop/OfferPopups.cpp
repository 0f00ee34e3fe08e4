/*
 * Builds two popups that offer the player a character: one with several ways to unlock it, one to
 * try it for a video. Both put their controller on the root, let presentCharacter lay out the
 * figure and the facts and fill the fields that the controllers share, and then add their own
 * buttons to the area it returns.
 */
#include "content/kit/CharacterViews.h"
#include "content/kit/Counters.h"
#include "content/kit/UnlockButtons.h"
#include "content/popups/Popups.h"
#include "menus/offers/BuyArmorNotificationController.h"
#include "menus/offers/CharacterFreeTrialController.h"

namespace {

// Builds on the offer's own node, so the controller has to be added to the root first. The title
// is left to the caller, as the two controllers keep it in fields of different names.
kit::Presentation presentCharacter(CharacterOffer& offer, const kit::Words& ribbon) {
    const kit::Presentation parts = kit::presentation(offer.node(), ribbon, kit::AfterHiding::Destroy);
    kit::closable(parts.popup);
    offer.popup = parts.popup;
    offer.AnimationImage = parts.stand;
    const CharacterFacts facts = kit::characterFacts(parts.facts);
    offer.HealthText = facts.healthPercentage;
    offer.SkillText = facts.Skill;
    return parts;
}

}  // namespace

void buildCharacterOffer(Node& root) {
    using Offer = BuyArmorNotificationController;
    auto& offer = root.add<Offer>();
    const kit::Presentation parts = presentCharacter(offer, "CharacterOfferRibbon");
    offer.TitleDescription = parts.title;
    const UnlockButtons ways =
        kit::unlockButtons(parts.buttons, offer, {"BuyCoin", &Offer::BuyCoin},
                           {"BuyDiamond", &Offer::BuyDiamond}, {"BuyVideoAds", &Offer::BuyVideoAds});
    offer.CoinButton = ways.buyButton;
    offer.DiamondButton = ways.buyDiamondButton;
    offer.VideoAdsButton = ways.buyAdsButton;
    offer.noVideos = ways.noVideos;
    offer.CoinText = ways.price;
    offer.DiamondText = ways.DiamondPrice;
    offer.VideoAdsText = ways.videoAdsCount;
    kit::walletCounters(root, kit::CounterUse::Shows);
}

void buildFreeTrial(Node& root) {
    auto& trial = root.add<CharacterFreeTrialController>();
    const kit::Presentation parts = presentCharacter(trial, "CharacterFreeTrialRibbon");
    trial.Title = parts.title;
    kit::button(parts.buttons, "ButtonClicked", kit::Video, "CharacterFreeTrialPlay", "icon-video")
        .stretched(30, 0, 30, 0)
        .wire(trial, &CharacterFreeTrialController::ButtonClicked);
}
