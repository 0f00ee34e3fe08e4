/*
 * Records the chosen mode in a static that outlives the scene, then passes on to the stake view.
 * When the panel is enabled it also writes the player counts, which do not change while it stays
 * open.
 */
#include "online/lobby/OnlineSelectModeController.h"

#include "core/scene/GameLanguage.h"
#include "net/ShareNetWork.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineLoginUIController.h"
#include "online/lobby/OnlineSelectBetController.h"

namespace {

std::string peopleCount(int players) {
    return fmt::format("{} {}", GameLanguage::getText("OnlinePeopleCount"), players);
}

}  // namespace

void OnlineSelectModeController::whenEnabled() {
    // Both texts must be set for either to be filled. Before a login has succeeded there are no
    // counts from its answer, so the texts stay as they are.
    if (!countdownNumber || !survivalNumber || !OnlineLoginUIController::successInfo) return;
    const auto& lobby = socketplugin::ShareNetWork::instance();
    countdownNumber->text = peopleCount(lobby.timesmodenumberonline);
    survivalNumber->text = peopleCount(lobby.survalmodenumberonline);
}

void OnlineSelectModeController::Countdown() {
    OnlineLoadingCommunicate::mode = MatchType::Countdown;
    toStake();
}

void OnlineSelectModeController::Survival() {
    OnlineLoadingCommunicate::mode = MatchType::Survival;
    toStake();
}

void OnlineSelectModeController::toStake() {
    hide();
    selectBetView->show();
}
