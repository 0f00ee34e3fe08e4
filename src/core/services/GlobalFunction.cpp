/*
 * Forwards the requests of screens to `ShowAds`, `ServiceControl` and the device, and answers the
 * configuration hooks on the spot. The two components are looked up anew on every call; when one
 * is absent, its request ends silently and none of its callbacks run.
 */
#include "core/services/GlobalFunction.h"

#include "core/services/ServiceControl.h"
#include "core/services/ServiceSettings.h"
#include "core/services/ShowAds.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Device.h"

namespace {

void openPage(const std::string& address, std::string_view what) {
    if (address.empty()) return debugLog("No address is set for the {} page", what);
    device().openUrl(address);
}

}  // namespace

void GlobalFunction::itemVideoRewardAds(const Object& owner, Action onStart, Result onFinish) {
    if (ShowAds* ads = ShowAds::Instance()) ads->ShowAd(owner, std::move(onStart), std::move(onFinish));
}

void GlobalFunction::itemVideoRewardAds(const Object& owner, Action onRewarded) {
    // The flag can be dropped because `ShowAds` only ever passes true, so being called at all
    // means that the reward was earned.
    itemVideoRewardAds(owner, nullptr, [onRewarded = std::move(onRewarded)](bool) { onRewarded(); });
}

void GlobalFunction::saveMeRequest(const Object& owner, Action onSuccess, Action onFailed) {
    // The type of the third argument picks the overload of `ShowAd`: an `Action` is kept as the
    // failure callback, where a `Result` would be taken as the finish callback.
    if (ShowAds* ads = ShowAds::Instance()) ads->ShowAd(owner, std::move(onSuccess), std::move(onFailed));
}

void GlobalFunction::Rank() {
    if (ServiceControl* control = ServiceControl::Instance()) control->OnShowLeaderBoard();
}

void GlobalFunction::NewHighScore(int score) {
    if (ServiceControl* control = ServiceControl::Instance()) control->OnAddScoreToLeaderBorad(score);
}

void GlobalFunction::rateButton() {
    openPage(serviceSettings().ratePage, "rating");
}

void GlobalFunction::moreGameButton() {
    openPage(serviceSettings().moreGamesPage, "more-games");
}

void GlobalFunction::RequestGiftCode(const std::string& /*giftcode*/, const Result& onFinish) {
    onFinish(true);
}

void GlobalFunction::requestOnlineTopAchievement(
    const std::function<void(const std::vector<OnlineTopAchievementPref::Achieve>&)>& onAnswer) {
    onAnswer({{50000}, {20000}, {10000}, {8000}, {5000}});
}

void GlobalFunction::requestStartScreenNotificationQueue(NotificationQueueCallback onAnswer) {
    queueDialogNotification = std::move(onAnswer);
}

float GlobalFunction::GetBannerAdsPixelHeight() {
    // Banners come in three heights, measured in points of 1/160 inch.
    constexpr float kPointsPerInch = 160;
    const float pixelsPerPoint = screen().dpi / kPointsPerInch;
    const float screenPoints = screen().pixelSize.y / pixelsPerPoint;
    // Both limits are inclusive. At 320 dpi a point is 2 pixels, so a screen 1280 pixels high has
    // 640 points, takes the 50-point banner and yields 100 pixels.
    const float bannerPoints = screenPoints <= 400 ? 32 : screenPoints <= 720 ? 50 : 90;
    return bannerPoints * pixelsPerPoint;
}
