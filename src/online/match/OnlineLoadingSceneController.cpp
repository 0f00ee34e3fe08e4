/*
 * Runs the practice battle during a search. The player's death clears `playing`, which stops the
 * kill count and the archers' fire until an arrow of the player hits an archer again; the respawn
 * alone does not set it.
 */
#include "online/match/OnlineLoadingSceneController.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/match/OnlineCountdownSceneController.h"

namespace {

void giveUpSearch() {
    if (OnlineLoadingCommunicate::i) OnlineLoadingCommunicate::i->cancelFind();
}

}  // namespace

void OnlineLoadingSceneController::addScore(QuiverlingCharacter&) {
    if (playing) countKill(1);
}

void OnlineLoadingSceneController::playerArrowHit(float, ArrowController&, const Contact& collision) {
    // Searches upwards from the struck node, so a hit on a part of an archer counts and one on
    // scenery does not.
    if (collision.other->node().findAbove<QuiverlingCharacter>()) playing = true;
}

void OnlineLoadingSceneController::onPlayerDie() {
    playing = false;
    callAfter(OnlineCountdownSceneController::kRespawnDelay, [this] { generatePlayer(); });
}

void OnlineLoadingSceneController::backButton() {
    // Pausing the app also leads here, so a second call while the scene changes must do nothing.
    if (std::exchange(leaved, true)) return;
    giveUpSearch();
    OnlineSceneManager::loadSelectMode();
}

void OnlineLoadingSceneController::serverDisconnected() {
    giveUpSearch();
}

void OnlineLoadingSceneController::whenAppPaused(bool paused) {
    if (paused) backButton();
}
