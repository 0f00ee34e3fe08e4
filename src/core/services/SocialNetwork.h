#pragma once

#include <functional>

#include "engine/base/Service.h"

/// The social-network service, which only wants to know that the game runs.
class SocialNetwork : public Service<SocialNetwork> {
public:
    virtual ~SocialNetwork() = default;

    virtual bool isInitialized() const = 0;
    /// `onHideGame` is called when the service covers the game with a screen of its own.
    virtual void initialize(std::function<void()> onReady, std::function<void()> onHideGame) = 0;
    virtual void reportActivation() = 0;
};
