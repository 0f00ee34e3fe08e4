#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/achievements/OnlineTopAchievementPref.h"
#include "core/util/MainThreadQueue.h"
#include "engine/base/PerRun.h"

class Object;

/// The one door to the services outside the game. Every callback runs on the main thread.
class GlobalFunction {
public:
    using Action = std::function<void()>;
    using Result = std::function<void(bool success)>;
    using NotificationQueueCallback = std::function<void(const std::vector<int>& order)>;

    // Rewarded videos. A callback runs only while `owner` exists, so it may capture the owner's `this`; a
    // request that belongs to no screen names `world().root()`. A new request replaces the one before.

    /// `onFinish` is called only with true: a video that is closed early, or not loaded, reports nothing.
    static void itemVideoRewardAds(const Object& owner, Action onStart, Result onFinish);
    /// The same, for a caller that only waits for the reward.
    static void itemVideoRewardAds(const Object& owner, Action onRewarded);
    /// For a continue offer, which also hears when no video can be loaded.
    static void saveMeRequest(const Object& owner, Action onSuccess, Action onFailed);
    /// A video is always offered: a request copes when none is loaded.
    static bool checkreadyvideoads() { return true; }

    // The leaderboard.

    static void Rank();
    static void onePlayerShareScore() { Rank(); }
    static void twoPlayerShareScore() { Rank(); }
    static void NewHighScore(int score);

    // The store's pages.

    static void rateButton();
    static void moreGameButton();

    // Hooks for a configuration source. The built-in one answers as said here.

    /// Accepts any code at once, and grants nothing.
    static void RequestGiftCode(const std::string& giftcode, const Result& onFinish);
    /// Answers at once with the rewards of the first five ranks, the first rank first.
    static void requestOnlineTopAchievement(
        const std::function<void(const std::vector<OnlineTopAchievementPref::Achieve>&)>& onAnswer);
    /// Keeps the callback in `queueDialogNotification`, and never answers.
    static void requestStartScreenNotificationQueue(NotificationQueueCallback onAnswer);
    static inline PerRun<NotificationQueueCallback> queueDialogNotification;
    /// For answers that arrive on other threads. `ExecuteOnMainThreadController` drains it.
    static inline MainThreadQueue ExecuteOnMainThread;

    // Banners and interstitials. The game shows no advert that the player has not asked for.

    static void RequestBannerAdsVisibility(const std::function<void(bool visible)>&) {}
    static void showInterstitialAds() {}
    static void showAds(bool) {}
    /// The height that a banner would take on this screen.
    static float GetBannerAdsPixelHeight();
};
