#pragma once

#include "core/services/GameServices.h"

/// Stands in for the game-services service: signing in succeeds, and a leaderboard is a popup of the best
/// scores posted on this profile.
class StandInGameServices : public GameServices {
public:
    void initialize() override {}

    void signIn(SignIn how, Result onResult) override;
    bool isSignedIn() const override { return signedIn_; }
    void signOut() override { signedIn_ = false; }

    void showLeaderboard(const std::string& leaderboardId) override;
    void reportScore(const std::string& leaderboardId, std::int64_t score, Result onResult) override;

private:
    bool signedIn_ = false;
};
