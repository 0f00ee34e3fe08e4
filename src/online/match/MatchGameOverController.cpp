/*
 * Records a finished match and fills its result panel, both in the first frame, so the scene must
 * have stored `gameOverInfo` before it activates the panel. The statistics are written first, then
 * the texts unless the result is unavailable, and then `onShown` fires. The subclasses supply the
 * mode's statistics, its best value and the last two texts. No coins move here: the payout is only
 * displayed, and a replay only chooses the next stake.
 */
#include "online/match/MatchGameOverController.h"

#include "core/prefs/Numbers.h"
#include "core/scene/GameLanguage.h"
#include "core/ui/timers/CountupController.h"
#include "core/ui/wallet/Wallet.h"
#include "core/util/StopTimeRegister.h"
#include "engine/draw/Text.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/match/OnlineCountdownSceneController.h"
#include "online/social/FOnUsername.h"

namespace {

using GameOverType = MatchGameOverController::GameOverType;
using Stakes = OnlineLoadingCommunicate;

// From a streak of 4, a win gives 5, a loss 0, and a draw or an unavailable result leaves 4.
int streakAfter(int streak, GameOverType outcome) {
    if (outcome == GameOverType::win) return saturatingAdd(streak, 1);
    return outcome == GameOverType::lose ? 0 : streak;
}

const char* titleOf(GameOverType outcome) {
    switch (outcome) {
        case GameOverType::win: return "OnlineSurvivalFinishNotificationWin";
        case GameOverType::draw: return "OnlineSurvivalFinishNotificationDraw";
        default: return "OnlineSurvivalFinishNotificationLose";
    }
}

// For a stake of 100 this shows the taxed 200 on a win and the taxed 100 on a draw.
// `MatchCommunicate::finish` does the paying through `rewardCoin` and `refundCoin`, so the amounts
// here must agree with theirs.
std::int64_t payoutOf(GameOverType outcome) {
    switch (outcome) {
        case GameOverType::win:
            return Stakes::taxedCoin(saturatingAdd<std::int64_t>(Stakes::betCoin, Stakes::betCoin));
        case GameOverType::draw: return Stakes::taxedCoin(Stakes::betCoin);
        default: return 0;
    }
}

/// The player's score and the competitor's. The protocol does not say which is whose, so a result gives the
/// winner the larger. After a forfeit that may be the wrong way round, which the match's own tallies reveal.
std::pair<int, int> scoresOf(const MatchSceneController& scene) {
    const auto& result = scene.gameOverInfo->gameOverType;
    const std::pair tallied{scene.information.playerScore, scene.information.competitorScore};
    // With tallies of 3 to 7 and a result of 7 to 3, the result is an exact mirror and 3 to 7 is
    // shown. With tallies of 3 to 6 it is no mirror, and the result stands as it came.
    const bool swapped = tallied == std::pair{result.CompetitorScore, result.PlayerScore};
    return swapped ? tallied : std::pair{result.PlayerScore, result.CompetitorScore};
}

// A single stake is repeated as it was, while an all-in takes the whole present balance: a player
// who now holds 900 coins stakes 900, if that reaches `kLeastAllIn`. A stake below `kSingleStake`
// fits neither case and gives nothing.
std::optional<std::int64_t> nextStake() {
    const std::int64_t coins = wallet::balance(Currency::Coins);
    if (Stakes::betCoin == Stakes::kSingleStake && coins >= Stakes::kSingleStake) return Stakes::kSingleStake;
    if (Stakes::betCoin > Stakes::kSingleStake && coins >= Stakes::kLeastAllIn) return coins;
    return std::nullopt;
}

}  // namespace

void MatchGameOverController::firstFrame() {
    const GameOverType outcome = scene->gameOverInfo.value().gameOverType.Type;
    updatePrefValue(outcome);
    if (outcome != GameOverType::unavailabe) setValue(outcome);
    onShown(outcome);
}

void MatchGameOverController::updatePrefValue(GameOverType outcome) const {
    const FOnUserPref::ModeScore& mode = statistics();
    switch (outcome) {
        case GameOverType::win: mode.setWin(saturatingAdd(mode.getWin(), 1)); break;
        case GameOverType::draw: mode.setDraw(saturatingAdd(mode.getDraw(), 1)); break;
        case GameOverType::lose:
        // An unavailable result counts as a loss here, yet `streakAfter` lets the streaks survive
        // it.
        case GameOverType::unavailabe: mode.setLose(saturatingAdd(mode.getLose(), 1)); break;
    }
    mode.setKills(saturatingAdd(mode.getKills(), scene->information.playerKill));
    mode.setHeadshots(saturatingAdd(mode.getHeadshots(), scene->information.playerHeadshot));
    updateBest();

    mode.setMultiWin(streakAfter(mode.getMultiWin(), outcome));
    // The new streak must be stored before this line reads it back. With a streak and a best of 4,
    // a win stores 5 and then raises the best to 5.
    mode.setBestMultiWin(std::max(mode.getBestMultiWin(), mode.getMultiWin()));
    // This second pair of streaks is shared by both modes.
    FOnUserPref::setMultiWin(streakAfter(FOnUserPref::getMultiWin(), outcome));
    FOnUserPref::setBestMultiWin(std::max(FOnUserPref::getBestMultiWin(), FOnUserPref::getMultiWin()));
}

void MatchGameOverController::setValue(GameOverType outcome) const {
    const auto [own, other] = scoresOf(*scene);
    title->text = GameLanguage::getText(titleOf(outcome));
    betCoin->text = std::to_string(payoutOf(outcome));
    playerName->text = FOnUsername::getUsername();
    playerScore->text = std::to_string(own);
    playerHeadshot->text = std::to_string(scene->information.playerHeadshot);
    competitorName->text = OnlineLoadingCommunicate::pairedInformation.value().name;
    competitorScore->text = std::to_string(other);
    competitorHeadshot->text = std::to_string(scene->information.competitorHeadshot);
    // Has to follow the title, which the survival panel copies.
    setModeValues();
}

void MatchGameOverController::replayButton() {
    const auto stake = nextStake();
    // `betCoin` keeps its old value when the player cannot afford another match.
    if (!stake) return homeButton();
    Stakes::betCoin = *stake;
    OnlineSceneManager::loadLoading();
}

void MatchGameOverController::homeButton() {
    OnlineSceneManager::loadSelectMode();
}

void MatchGameOverController::stopTime() {
    // Repeated calls share one register on this node.
    node().findOrAdd<StopTimeRegister>();
}

void OnlineCountdownGameOverController::updateBest() const {
    const auto& mode = FOnUserPref::CountdownScore;
    mode.setBestScore(std::max(mode.getBestScore(), scene->information.playerScore));
}

void OnlineCountdownGameOverController::setModeValues() const {
    notiticationText->text = GameLanguage::getText("OnlineCountdownTimeOut");
    // Shows the fixed length of the match, even if it ended early.
    time->text = CountdownController::secondsToString(OnlineCountdownSceneController::kDuration);
}

void OnlineSurvivalGameOverController::updateBest() const {
    const auto& mode = FOnUserPref::SurvivalScore;
    // The clock stands still by now, since `MatchSceneController::gameOver` stops it before it
    // opens the panel.
    if (countupView->currentTime > mode.getBestTime()) mode.setBestTime(countupView->currentTime);
}

void OnlineSurvivalGameOverController::setModeValues() const {
    notiticationText->text = title->text;
    time->text = countupView->text->text;
}
