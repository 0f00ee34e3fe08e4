/*
 * Builds the maintenance alert and writes `time` into its localized description once, in the first
 * frame, so a caller sets `time` before then.
 */
#include "online/lobby/ServerDisconnectedAlertController.h"

#include "core/scene/GameLanguage.h"
#include "core/util/UniGOFunc.h"

ServerDisconnectedAlertController& ServerDisconnectedAlertController::ShowPopup() {
    return UniGOFunc::InstantiatePopup<ServerDisconnectedAlertController>(kTemplate);
}

void ServerDisconnectedAlertController::firstFrame() {
    Description->text = GameLanguage::format("OnlineServerMaintenanceDescription", time);
}
