#pragma once

#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineSceneManager.h"

/// Sends a match scene that was opened without a competitor back to the lobby.
class LoadInitializedValue : public Component {
private:
    void whenCreated() override {
        if (!OnlineLoadingCommunicate::pairedInformation) OnlineSceneManager::loadSelectMode();
    }
};
