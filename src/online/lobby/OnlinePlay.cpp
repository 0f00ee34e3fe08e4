/*
 * Connects the start menu to the online part: construction hands the server's address to the
 * transport, destruction shuts it down, and in between the calls go to the status, login and scene
 * code. The object must therefore outlive all use of the transport.
 */
#include "online/lobby/OnlinePlay.h"

#include "net/ShareNetWork.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/lobby/ServerDisconnectedAlertController.h"
#include "online/protocol/FOnStatus.h"
#include "online/protocol/OnlineCommunicateLoginController.h"

OnlinePlay::OnlinePlay(const ServiceOptions& options) {
    socketplugin::ShareNetWork::configure({options.serverAddress, options.serverPort});
}

OnlinePlay::~OnlinePlay() {
    socketplugin::ShareNetWork::shutdown();
}

void OnlinePlay::prepare() {
    FOnStatus::Init();
    FOnStatus::IPPortInitialize();
    FOnStatus::ResetTopRank();
}

bool OnlinePlay::isServerOpen() const {
    return FOnStatus::GetServerStatus() == FOnStatus::kOpen;
}

void OnlinePlay::enterLobby() {
    // Cleared so that the login view sends a new login instead of skipping straight to the mode
    // choice.
    OnlineCommunicateLoginController::i().inLogin.store(false);
    OnlineSceneManager::loadSelectMode();
}

void OnlinePlay::showMaintenanceAlert() {
    ServerDisconnectedAlertController::ShowPopup();
}
