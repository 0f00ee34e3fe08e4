/*
 * Ties template names to the functions that build the popups. Nothing is built here: what is
 * handed over is the function, to be run on a root node when a template is wanted. The names come
 * from constants of the classes that belong to the popups, so opener and registration share one
 * spelling.
 */
#include "content/popups/Popups.h"

#include "content/popups/Leaderboard.h"
#include "content/popups/VideoPlacard.h"
#include "core/achievements/ArchievementController.h"
#include "core/services/MenuServices.h"
#include "engine/scene/Resources.h"
#include "menus/offers/BuyArmorNotificationController.h"
#include "menus/offers/CharacterFreeTrialController.h"
#include "menus/rewards/DailyRewardController.h"
#include "menus/rewards/FreeVideoBenefitController.h"
#include "menus/rewards/GiftCodePopupController.h"
#include "menus/rewards/OnlineGiftController.h"
#include "menus/rewards/RateMeController.h"
#include "menus/rewards/SpinNotificationController.h"
#include "menus/rewards/VideoRewardController.h"
#include "menus/shop/OpenChestPopupController.h"

// A new popup needs its builder declared in Popups.h and a line here. The name is the constant's
// value, not the class name: VideoPlacard goes in as "Video Placard", with a space.
void registerPopups() {
    resources().addTemplate(ArchievementController::kTemplate, buildAchievementPopup);
    resources().addTemplate(GiftCodePopupController::kTemplate, buildGiftCode);
    resources().addTemplate(Leaderboard::kTemplate, buildLeaderboard);
    resources().addTemplate(RateMeController::kTemplate, buildRateMe);
    resources().addTemplate(VideoPlacard::kTemplate, buildVideoPlacard);

    resources().addTemplate(DailyRewardController::kTemplate, buildDailyReward);
    resources().addTemplate(FreeVideoBenefitController::kTemplate, buildFreeVideoBenefit);
    resources().addTemplate(OnlineGiftController::kTemplate, buildOnlineGift);
    resources().addTemplate(SpinNotificationController::kTemplate, buildSpinNotification);
    resources().addTemplate(VideoRewardController::kTemplate, buildVideoReward);

    // The shop's name comes from MenuServices, not from a controller of its own as with its
    // neighbours.
    resources().addTemplate(MenuServices::kShopTemplate, buildShop);
    resources().addTemplate(OpenChestPopupController::kTemplate, buildChestPopup);
    resources().addTemplate(BuyArmorNotificationController::kTemplate, buildCharacterOffer);
    resources().addTemplate(CharacterFreeTrialController::kTemplate, buildFreeTrial);
}
