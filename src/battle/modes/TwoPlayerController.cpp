/*
 * Keeps the timetable, the scores and the ending of a two-player match. Timers set in the first
 * frame raise the barrier and later make the fighters walk, while kills add to a side's total and
 * to its bar. gameOver closes the scoring, then fills the result screen from the two totals and
 * shows it.
 */
#include "battle/modes/TwoPlayerController.h"

#include "battle/modes/PlayingSceneController.h"
#include "battle/modes/ScoreBarController.h"
#include "battle/modes/TwoPlayerAutomaticRespawn.h"
#include "core/achievements/ArchievementList.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/scene/BackgroundAudioController.h"
#include "core/scene/GameLanguage.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SoundController.h"
#include "core/services/GlobalFunction.h"
#include "core/services/MenuServices.h"
#include "engine/draw/Text.h"

namespace {

// Seconds into the match.
constexpr float kBarrierRises = 60;
constexpr float kPlayersWalk = 90;

const char* titleFor(int left, int right) {
    // Returns a language key, not the text itself; showResult looks it up.
    if (left == right) return "TPGameOverDrawMatchTitle";
    return left > right ? "TPGameOverLeftWinTitle" : "TPGameOverRightWinTitle";
}

void fillRow(const Node& row, int score, int rivalScore) {
    row.child("value").get<Text>().text = std::to_string(score);
    // Strictly greater, so a draw crowns neither row.
    row.child("Crown").setActive(score > rivalScore);
}

}  // namespace

void TwoPlayerController::whenCreated() {
    PlayingSceneController::playing = true;
    BackgroundAudioController::i().EnableSound(false);
    ShopArmorList::UpdateWeaponTrial();
}

void TwoPlayerController::firstFrame() {
    callAfter(kBarrierRises, [this] { activeBarrier(); });
    callAfter(kPlayersWalk, [this] { playerMove(); });
}

void TwoPlayerController::addScoreA(QuiverlingCharacter& archer) {
    addScore(scoreA, *scoreBarA, archer);
}

void TwoPlayerController::addScoreB(QuiverlingCharacter& archer) {
    addScore(scoreB, *scoreBarB, archer);
}

void TwoPlayerController::addScore(int& score, ScoreBarController& bar,
                                   const QuiverlingCharacter& killed) const {
    // Keeps the totals at what the result screen shows, even if fighters still die behind it.
    if (over_) return;
    const int points = BattleSceneController::pointsFor(killed);
    score += points;
    bar.addScore(points, {});
}

void TwoPlayerController::activeBarrier() {
    barrierPanel->setActive(true);
}

void TwoPlayerController::playerMove() {
    sides->setStickmanMove();
}

void TwoPlayerController::gameOver() {
    // The exchange sets the flag and yields its old value, so a repeated call leaves before it
    // counts a second match or offers anything again.
    if (std::exchange(over_, true)) return;
    ArchievementList::instance().addPlayTwoPlayerModeArchievement(1);
    PlayingSceneController::playing = false;
    showResult();
    // The result is already on show here, so without menu services just the offers are missing.
    if (MenuServices* menus = MenuServices::provided()) {
        menus->showCharacterOffer();
        menus->showRateMe();
    }
}

void TwoPlayerController::showResult() {
    const Node& content = gameOverMenu->child("Panel/Content");
    Node& right = content.child("Param/RightPlayer");
    fillRow(content.child("Param/LeftPlayer"), scoreA, scoreB);
    fillRow(right, scoreB, scoreA);
    // The right row comes first in the ranking, so it moves only when the left side wins. At 30 to
    // 20 it goes behind the left row; at 20 to 30 or in a draw the order stays.
    if (scoreB < scoreA) right.moveToLast();
    content.child("Title").get<Text>().text = GameLanguage::getText(titleFor(scoreA, scoreB));

    const bool won = scoreA != scoreB;
    gameOverMenu->child("Firework").setActive(won);
    // Activated after the rows, title and firework are set, so the menu appears complete.
    gameOverMenu->setActive(true);
    SoundController::play(won ? "win" : "draw");
}

void TwoPlayerController::toStartMenu() {
    SceneManager::startMenu();
}

void TwoPlayerController::resetGame() {
    SceneManager::twoPlayer();
}

void TwoPlayerController::shareButton() {
    GlobalFunction::twoPlayerShareScore();
}
