/*
 * Polls the connection from the scene's first frame and, at the first failed check, runs
 * Disconnected once. The first check comes after one full period, not at once.
 */
#include "online/lobby/OnlineConnectionCheckController.h"

#include "online/lobby/OnlineGameplayReconnectController.h"
#include "online/protocol/OnlineCommunicateLoginController.h"

namespace {

constexpr float kCheckPeriod = 1;

}  // namespace

Routine OnlineConnectionCheckController::untilDisconnected() {
    do {
        co_await realSeconds(kCheckPeriod);
    } while (OnlineCommunicateLoginController::IsConnecting());
}

Routine OnlineConnectionCheckController::watch() {
    co_await untilDisconnected();
    Disconnected();
}

void OnlineConnectionCheckController::Disconnected() {
    OnDisconnected();
    OnlineGameplayReconnectController::ShowPopup();
    // Disconnected is public, so it may be called while watch is still waiting; stopping the
    // routine keeps it from reporting the loss again.
    stopRoutines();
    remove();
}
