#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Service.h"

/// The game-services service: the player's account and the leaderboard. `ServiceControl` is its only caller.
/// Any operation may throw; results arrive on the main thread.
class GameServices : public Service<GameServices> {
public:
    using Result = std::function<void(bool success)>;
    enum class SignIn { Silent, Interactive };

    virtual ~GameServices() = default;

    /// With the default configuration and the service's debug log on.
    virtual void initialize() = 0;

    virtual void signIn(SignIn how, Result onResult) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signOut() = 0;

    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void reportScore(const std::string& leaderboardId, std::int64_t score, Result onResult) = 0;
};
