/*
 * Shows the cached ranking first and the server's list after it, moving the player's row from the
 * old place to the new. The request is released as soon as one list has come, or when the
 * component is destroyed.
 */
#include "online/social/OnlineTopPlayerController.h"

#include "engine/animation/StateAnimator.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/lobby/OnlineSelectNameController.h"
#include "online/protocol/OnlineCommunicateLoginController.h"
#include "online/social/OnlineTopPlayerArranger.h"

namespace {

/// Of the player's row, in units a second.
constexpr float kMoveSpeed = 155;

}  // namespace

void OnlineTopPlayerController::firstFrame() {
    panel->setActive(true);
    start(InitInfo());
}

Routine OnlineTopPlayerController::InitInfo() {
    co_await endOfFrame();
    const auto onList = [this](const FOnTopPlayer::PlayerList& list) {
        runOnce(release);
        // The routine waits for the end of the frame, so a list that came during the request
        // itself would still be shown after the cached one.
        start(updateContent(list));
    };
    const auto cached = FOnTopPlayer::requestTopPlayerInformation(this, onList, release);
    if (cached && !cached->playersInformation.empty()) showList(*cached);
}

Routine OnlineTopPlayerController::updateContent(FOnTopPlayer::PlayerList info) {
    co_await endOfFrame();
    // An empty list is neither stored nor shown; what is on screen stays.
    if (info.playersInformation.empty()) co_return;
    FOnTopPlayer::setPlayerList(info);

    // Copied before showList, which overwrites the arranger's list.
    const auto before = arranger->playersInformation;
    showList(info);
    if (info.playersInformation.size() == 1) co_return;
    // With no earlier list the player's own new rank is the start, so in a list sorted by rank the
    // row stays where it is.
    const auto& start = before ? *before : info;
    const int oldRank = start.playersInformation.at(start.playerIndex).rank;
    arranger->AnimateArrange(info.playerIndex, oldRank, before ? before->playerIndex : -1, kMoveSpeed, 0);
}

void OnlineTopPlayerController::showList(const FOnTopPlayer::PlayerList& list) {
    arranger->setView(list);
    get<StateAnimator>().set("show", true);
}

void OnlineTopPlayerController::RenameButton() {
    OnlineCommunicateLoginController::i().LogOut();
    // Set before the scene is loaded, so that it already holds when the name is asked for.
    OnlineSelectNameController::forceRename = true;
    OnlineSceneManager::loadSelectMode();
}
