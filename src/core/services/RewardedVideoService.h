#pragma once

#include <string>

#include "engine/base/Service.h"

/// The advertising service, as far as the game uses it. `ShowAds` is its only caller.
class RewardedVideoService : public Service<RewardedVideoService> {
public:
    /// Called on the service's own thread. A shown video is rewarded at most once, and always closed.
    class Listener {
    public:
        virtual void HandleAdLoadedVideoRewarded() = 0;
        virtual void HandleAdFailedToLoadVideoRewarded() = 0;
        virtual void HandleAdOpeningVideoRewarded() = 0;
        virtual void HandleAdStartedVideoRewarded() = 0;
        virtual void HandleAdLeavingApplicationVideoRewarded() = 0;
        virtual void HandleRewardBasedVideoRewarded() = 0;
        virtual void HandleAdCloseVideoRewarded() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~RewardedVideoService() = default;

    /// From now on the service pauses the game while a video covers it.
    virtual void initialize(const std::string& appId) = 0;
    /// Null for none. Once this has returned, the listener before is called no more.
    virtual void setListener(Listener* listener) = 0;

    /// The listener may call this too, from the service's thread.
    virtual void load(const std::string& adUnit) = 0;
    /// True only when `show` will play a video.
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};
