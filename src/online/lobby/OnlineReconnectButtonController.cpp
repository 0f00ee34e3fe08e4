/*
 * Restarts the lobby on a fresh connection; the force flag is set before the scene loads because
 * the lobby's first view consumes it.
 */
#include "online/lobby/OnlineReconnectButtonController.h"

#include "online/lobby/OnlineInitializeUIController.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/protocol/OnlineCommunicateLoginController.h"

void OnlineReconnectButtonController::Reconnect() {
    OnlineInitializeUIController::ForceInitialize = true;
    OnlineCommunicateLoginController::i().LogOut();
    OnlineSceneManager::loadSelectMode();
}
