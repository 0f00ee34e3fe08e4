#pragma once

#include "core/services/SocialNetwork.h"
#include "engine/base/Log.h"

/// Stands in for the social-network service, with lines in the log.
class StandInSocialNetwork : public SocialNetwork {
public:
    bool isInitialized() const override { return initialized_; }

    void initialize(std::function<void()> onReady, std::function<void()> /*onHideGame*/) override {
        debugLog("Social network stand-in: initialised");
        initialized_ = true;
        onReady();
    }

    void reportActivation() override { debugLog("Social network stand-in: the game was activated"); }

private:
    bool initialized_ = false;
};
