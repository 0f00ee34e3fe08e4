/*
 * Passes the network thread's news to the main thread through a queue that each controller drains
 * in its own update, and shuts the transport down when the app quits.
 */
#include "online/protocol/ProtocolController.h"

#include "engine/platform/Device.h"
#include "net/ShareNetWork.h"
#include "online/protocol/OnlineCommunicateLoginController.h"

const std::string& ProtocolController::modeldevice() {
    return device().uniqueId();
}

void ProtocolController::handOver(MainThreadQueue::Action action) {
    OnlineCommunicateLoginController::Reconnected();
    ExecuteOnMainThread.post(std::move(action));
}

/// The network thread ends while both controllers are still whole.
void ProtocolController::whenAppQuits() {
    socketplugin::ShareNetWork::shutdown();
}
