/*
 * Brings the player from an opened lobby to the login view. The first frame starts two routines
 * side by side: a time limit and the sequence of waits, which ends in toLogin. The sequence polls
 * values that other code sets: the country, the endpoint and the login controller's initialized
 * flag.
 */
#include "online/lobby/OnlineInitializeUIController.h"

#include "core/util/UniGOFunc.h"
#include "online/lobby/OnlineLoginUIController.h"
#include "online/lobby/OnlineSelectNameController.h"
#include "online/protocol/FOnStatus.h"
#include "online/protocol/OnlineCommunicateLoginController.h"
#include "online/social/FOnUsername.h"

namespace {

constexpr float kTimeLimit = 20;
constexpr float kPollPeriod = 0.1f;

}  // namespace

void OnlineInitializeUIController::firstFrame() {
    // Started before the waits and counted in real time, so the 20 seconds cover all of them
    // together.
    start(UniGOFunc::delayCoroutineRealtime([this] { lostConnection(); }, kTimeLimit));
    start(initialize());
}

Routine OnlineInitializeUIController::initialize() {
    co_await waitForCountry();
    debugLog("OK");
    // The exchange clears the request as it reads it, so one request forces one new connection.
    // Clearing initialized makes waitForInitialize wait again instead of passing on the old
    // connection's flag.
    if (std::exchange<bool>(ForceInitialize, false)) {
        debugLog("Force Inititalize");
        OnlineCommunicateLoginController::i().initialized = false;
    }
    onConnecting();
    OnlineCommunicateLoginController::i().InitializeConnect();
    co_await waitForInitialize();
    toLogin();
}

Routine OnlineInitializeUIController::waitForCountry() {
    while (FOnUsername::countryID().empty() || !FOnStatus::IPPortConnected) co_await realSeconds(kPollPeriod);
}

Routine OnlineInitializeUIController::waitForInitialize() {
    while (!OnlineCommunicateLoginController::i().initialized) co_await seconds(kPollPeriod);
}

void OnlineInitializeUIController::lostConnection() {
    node().setActive(false);
    LostConnectionView->setActive(true);
}

void OnlineInitializeUIController::toLogin() {
    node().setActive(false);
    const bool renaming = OnlineSelectNameController::forceRename;
    if (!renaming && FOnUsername::isValid(FOnUsername::getUsername()))
        return loginView->node().setActive(true);

    // The flag and the view are captured by value because the handler runs long after this method
    // has returned. The flag must be copied: the popup clears forceRename in its first frame.
    selectNameView->startPopup([renaming, login = loginView](const std::string& name) {
        FOnUsername::setUsername(name);
        // A first name needs no update message, since the login that follows sends it.
        if (renaming) OnlineCommunicateLoginController::i().updateUserName(name);
        login->node().setActive(true);
    });
}
