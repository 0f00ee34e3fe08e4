#pragma once

#include <optional>

#include "engine/base/PerRun.h"
#include "online/protocol/FOnLogin.h"

class OnlineSelectModeController;

/// The view that is shown while the player logs in. It then makes way for the rest of the lobby.
class OnlineLoginUIController : public Component {
public:
    /// Set once a login of this run has succeeded.
    static inline PerRun<std::optional<FOnLogin::LoginSuccess>> successInfo;
    /// What the latest login sent.
    static inline PerRun<FOnLogin::PlayerInformation> loginInformation;

    Ref<OnlineSelectModeController> selectModeView;
    Ref<Node> playerRecord;
    Ref<Node> topPlayer;
    Ref<Node> achievementButton;
    Ref<Node> LostConnectionView;

    void loginSuccess();
    void lostConnection();

private:
    void firstFrame() override;
    void whenDestroyed() override { runOnce(release); }

    Release release;
};
