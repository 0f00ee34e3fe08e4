#pragma once

#include <thread>

#include "core/services/RewardedVideoService.h"
#include "core/services/ShowAds.h"
#include "engine/scene/World.h"

/// A video service that the test itself plays, with a `ShowAds` in front of it. A video is loaded after the
/// next frame; an answer reaches the game in the frame after it is given.
class FakeVideoService : public RewardedVideoService {
public:
    FakeVideoService() { world().addNode("ShowAds").add<ShowAds>(); }

    /// Each ends the video that is showing.
    void watch() {
        report(&Listener::HandleRewardBasedVideoRewarded);
        close();
    }
    void close() { report(&Listener::HandleAdCloseVideoRewarded); }

    bool loadsFail = false;
    int loads = 0;
    int shown = 0;

private:
    void initialize(const std::string&) override {}
    void setListener(Listener* listener) override { listener_ = listener; }
    void load(const std::string&) override {
        ++loads;
        loaded_ = !loadsFail;
        report(loadsFail ? &Listener::HandleAdFailedToLoadVideoRewarded
                         : &Listener::HandleAdLoadedVideoRewarded);
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        loaded_ = false;
        ++shown;
    }

    void report(void (Listener::*event)()) {
        if (listener_) std::thread(event, listener_).join();
    }

    Listener* listener_ = nullptr;
    bool loaded_ = false;
};
