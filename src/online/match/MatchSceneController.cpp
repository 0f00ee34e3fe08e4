/*
 * Runs the player's side of an online match. The first frame starts the introduction, whose end
 * sets time and clock going, and a watch on the connection. Kills and wounds then go to
 * `serverCommunicate` until either `gameOver` or `Disconnected` ends the match. `playing` is true
 * from the start and is cleared for good by `stopPlaying`; scoring, respawning and refunding
 * depend on it.
 */
#include "online/match/MatchSceneController.h"

#include "core/catalogue/ShopArmorList.h"
#include "core/scene/BackgroundAudioController.h"
#include "core/ui/wallet/Wallet.h"
#include "core/util/StopTimeRegister.h"
#include "core/util/UniversalFunc.h"
#include "online/lobby/OnlineConnectionCheckController.h"
#include "online/lobby/OnlineGameplayReconnectController.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/match/CountdownScoreViewController.h"
#include "online/match/MatchCommunicate.h"
#include "online/match/MatchGameOverController.h"
#include "online/match/StartMatchController.h"

namespace {

constexpr float kRefundedShare = 0.5f;

void refundLostMatch() {
    // Taking the stake also zeroes it, so a second call would pay nothing. Halves round up: a
    // stake of 25 gives 12.5 and pays 13.
    const auto stake = static_cast<float>(std::exchange<std::int64_t>(OnlineLoadingCommunicate::betCoin, 0));
    wallet::earn(Currency::Coins, UniversalFunc::FloorToLong(std::ceil(stake * kRefundedShare)));
}

}  // namespace

void MatchSceneController::whenCreated() {
    BattleSceneController::whenCreated();
    BackgroundAudioController::i().EnableSound(false);
    ShopArmorList::UpdateWeaponTrial();
}

void MatchSceneController::firstFrame() {
    BattleSceneController::firstFrame();
    start(_startMatch());
    connectionWatch_ = start(CheckConnection());
}

Routine MatchSceneController::_startMatch() {
    co_await endOfFrame();
    startMatch->startCount([self = Ref(this)] {
        // The scene may be gone or the match over before the introduction ends. Without this check
        // time would run again under a finished match, and `serverCommunicate` may have been
        // removed by `Disconnected`.
        if (!self || !self->playing) return;
        gameTime().scale = 1;
        self->startClock(self->serverCommunicate->startInformation.latency);
    });
}

void MatchSceneController::generatePlayer() {
    // A delayed respawn can fall due after the end of the match and is dropped here.
    if (playing) BattleSceneController::generatePlayer();
}

void MatchSceneController::addScore(QuiverlingCharacter& archer) {
    if (!playing) return;
    // The tallies change before anything is shown or sent, because both take totals: at 5 points a
    // headshot worth 2 shows and sends 7.
    information.playerScore += pointsFor(archer);
    ++information.playerKill;
    if (archer.lastHitHeadshot) ++information.playerHeadshot;
    scoreView->setPlayerScore(information.playerScore);
    serverCommunicate->playerTotalScore(information.playerScore, archer.lastHitHeadshot);
    onKill();
    countKill(1);
}

void MatchSceneController::playerHealthChange(float currentHealth, float maximumHealth,
                                              QuiverlingCharacter::HealthChangeType healthChangeType) {
    // Tests the communicator and not `playing`, so a survival player's deadly wound is reported
    // even if `onPlayerDie` has already run. A health of 30 out of 120 is sent as 0.25.
    if (!serverCommunicate) return;
    serverCommunicate->playerHealth(currentHealth / maximumHealth,
                                    static_cast<std::uint8_t>(healthChangeType));
}

void MatchSceneController::stopPlaying() {
    playing = false;
    stopTask(connectionWatch_);
}

void MatchSceneController::gameOver(const MatchFacade::FinishInformation& info) {
    // Tests for a stored result and not `playing`, since a fallen survival player has stopped
    // playing but still awaits the result.
    if (gameOverInfo) return;
    gameOverInfo = info;
    stopPlaying();
    stopClock();
    showGameOverMenu();
}

void MatchSceneController::showGameOverMenu() {
    gameOverMenu->node().setActive(true);
}

Routine MatchSceneController::CheckConnection() {
    co_await OnlineConnectionCheckController::untilDisconnected();
    Disconnected();
}

void MatchSceneController::Disconnected() {
    if (!playing) return;
    refundLostMatch();
    serverCommunicate->playerExit();
    serverCommunicate->remove();
    node().add<StopTimeRegister>();
    OnlineGameplayReconnectController::ShowPopup();
    // Comes last because it stops the connection watch, the routine that makes this call.
    stopPlaying();
}

void MatchSceneController::backButton() {
    // Listening ends before the scene changes, so a result that arrives meanwhile settles nothing.
    if (serverCommunicate) serverCommunicate->playerExit();
    OnlineSceneManager::loadSelectMode();
}
