#pragma once

#include <functional>

#include "core/services/RewardedVideoService.h"
#include "core/util/MainThreadQueue.h"
#include "engine/base/Transient.h"
#include "engine/scene/Component.h"

/// Keeps a rewarded video loaded, shows it on request and brings the service's answers to the main thread.
/// The first one lives for the whole run; any other destroys its node. Screens go through `GlobalFunction`.
///
/// An answer goes to the latest request, and only while that request's owner exists.
class ShowAds : public Component, private RewardedVideoService::Listener {
public:
    using Action = std::function<void()>;

    /// Null when none was placed.
    static ShowAds* Instance();

    /// `onFinish` is called, with true, when the reward is earned. With no video loaded neither is called.
    void ShowAd(const Object& owner, Action onStart, std::function<void(bool)> onFinish);
    /// `onFailedEvent` is called for every failed load until the next request.
    void ShowAd(const Object& owner, Action onSuccessEvent, Action onFailedEvent);

private:
    struct Request {
        Ref<const Object> owner;
        Action onRewarded;
        Action onFailed;
    };

    void whenCreated() override;
    void firstFrame() override;
    void update() override { ExecuteOnMainThread.drain(); }
    void whenDestroyed() override;

    /// The service's one handle, or null when none is provided. Asked for each time rather than kept, since
    /// the service may go before this does.
    static RewardedVideoService* rewardBasedVideo() { return RewardedVideoService::provided(); }
    /// Shows the loaded video, or else asks for one and returns false.
    bool showOrLoad();
    void loadVideo();
    void postAnswer(Action Request::*answer);

    void HandleAdLoadedVideoRewarded() override;
    void HandleAdFailedToLoadVideoRewarded() override;
    void HandleAdOpeningVideoRewarded() override;
    void HandleAdStartedVideoRewarded() override;
    void HandleAdLeavingApplicationVideoRewarded() override;
    void HandleRewardBasedVideoRewarded() override;
    void HandleAdCloseVideoRewarded() override;

    static inline Ref<ShowAds> mInstance;

    Transient<MainThreadQueue> ExecuteOnMainThread;
    Request request_;
    /// This is the service's listener.
    bool rewardBasedEventHandlersSet = false;
};
