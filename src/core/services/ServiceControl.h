#pragma once

#include "engine/scene/Component.h"

/// Signs the player in to the game services, and shows and feeds the one leaderboard. The first one lives for
/// the whole run; any other destroys its node. Screens go through `GlobalFunction`.
class ServiceControl : public Component {
public:
    /// Null when none was placed.
    static ServiceControl* Instance();

    void LogIn();
    void OnLogOut();

    /// Asks a player who is signed out to sign in first.
    void OnShowLeaderBoard();
    /// The score of a player who is signed out is dropped.
    void OnAddScoreToLeaderBorad(int score);

private:
    void firstFrame() override;
    void SignInCallback(bool success);

    static inline Ref<ServiceControl> mInstance;
};
