/*
 * Keeps one request and one video in rotation: a video is loaded at the first frame, shown on
 * request and replaced by a new load when it closes. The service's handlers post their answers to
 * a queue, which `update` drains on the main thread. Only there is `request_` read or changed, so
 * it needs no lock.
 */
#include "core/services/ShowAds.h"

#include "core/services/GlobalVariable.h"
#include "core/services/SocialNetwork.h"
#include "engine/scene/World.h"

namespace {

void greetSocialNetwork() {
    SocialNetwork* network = SocialNetwork::provided();
    if (!network) return;
    if (network->isInitialized()) return network->reportActivation();
    network->initialize([] {}, [] { debugLog("The social network covers the game"); });
}

}  // namespace

ShowAds* ShowAds::Instance() {
    if (!mInstance) mInstance = world().find<ShowAds>();
    return mInstance;
}

void ShowAds::ShowAd(const Object& owner, Action onStart, std::function<void(bool)> onFinish) {
    // Replacing the whole request also clears an earlier `onFailed`, so a failed load stays silent
    // for this kind of request.
    request_ = {.owner = owner};
    // Binding true makes the callback fit the plain `Action` slot. An empty `onFinish` must not be
    // bound, since the result would count as set and throw when called.
    if (onFinish) request_.onRewarded = std::bind_front(std::move(onFinish), true);
    if (!showOrLoad() || !onStart) return;
    // Carries its own owner and callback, so a new request made before the queue is drained does
    // not cancel this start notice.
    ExecuteOnMainThread.post([owner = request_.owner, onStart = std::move(onStart)] {
        if (owner) onStart();
    });
}

void ShowAds::ShowAd(const Object& owner, Action onSuccessEvent, Action onFailedEvent) {
    request_ = {owner, std::move(onSuccessEvent), std::move(onFailedEvent)};
    showOrLoad();
}

void ShowAds::whenCreated() {
    if (mInstance && mInstance != this) return node().destroy();
    mInstance = this;
    world().keepAcrossScenes(node());
    greetSocialNetwork();
}

void ShowAds::firstFrame() {
    RewardedVideoService* videos = rewardBasedVideo();
    if (!videos) return;
    videos->initialize(serviceSettings().appId);
    // Set before the first load, so that the outcome of that load is heard.
    videos->setListener(this);
    rewardBasedEventHandlersSet = true;
    loadVideo();
}

void ShowAds::whenDestroyed() {
    RewardedVideoService* videos = rewardBasedVideo();
    // The flag is set only by the component that registered itself, so a duplicate destroyed on
    // creation does not remove the listener of the first.
    if (videos && rewardBasedEventHandlersSet) videos->setListener(nullptr);
}

bool ShowAds::showOrLoad() {
    RewardedVideoService* videos = rewardBasedVideo();
    const bool loaded = videos && videos->isLoaded();
    if (loaded) {
        videos->show();
    } else {
        // The video is not shown once this load succeeds; the player has to ask again. If it
        // fails, `onFailed` of the current request runs.
        loadVideo();
    }
    return loaded;
}

void ShowAds::loadVideo() {
    if (auto* videos = rewardBasedVideo()) videos->load(GlobalVariable::rewardedvideo());
}

void ShowAds::postAnswer(Action Request::*answer) {
    // The request is looked up when the queue is drained, not when the service answers, so the
    // answer reaches whichever request is current by then.
    ExecuteOnMainThread.post([this, answer] {
        // A copy, since the callback may make the next request.
        const Action callback = request_.*answer;
        if (callback && request_.owner) callback();
    });
}

// The handlers run on the service's thread, and so touch nothing but the queue, the service and the log.

void ShowAds::HandleRewardBasedVideoRewarded() {
    debugLog("HandleRewardBasedVideoRewarded");
    postAnswer(&Request::onRewarded);
}

void ShowAds::HandleAdCloseVideoRewarded() {
    loadVideo();
    debugLog("HandleAdCloseVideoRewarded");
}

void ShowAds::HandleAdFailedToLoadVideoRewarded() {
    postAnswer(&Request::onFailed);
}

void ShowAds::HandleAdLoadedVideoRewarded() {
    debugLog("HandleAdLoadedVideoRewarded");
}

void ShowAds::HandleAdOpeningVideoRewarded() {
    debugLog("HandleAdOpeningVideoRewarded");
}

void ShowAds::HandleAdStartedVideoRewarded() {
    debugLog("HandleAdStartedVideoRewarded");
}

void ShowAds::HandleAdLeavingApplicationVideoRewarded() {
    debugLog("HandleAdLeavingApplicationVideoRewarded");
}
