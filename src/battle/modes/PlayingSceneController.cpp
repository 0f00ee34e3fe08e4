/*
 * Runs the single-player match from first life to game over. `playing` is true while a life runs:
 * a death lowers it, which stops kills from counting, and generatePlayer() raises it again for a
 * bought continue. Declining an offer, or dying after both have been made, leads through
 * gameOver() to the final menu. Along the way, certain kill counts, drawn at random once per
 * match, may drop a video pickup.
 */
#include "battle/modes/PlayingSceneController.h"

#include "battle/items/ItemSpawnController.h"
#include "battle/modes/ContinueOffer.h"
#include "battle/modes/GameOverMenuController.h"
#include "battle/tutorials/GuideState.h"
#include "core/achievements/ArchievementList.h"
#include "core/catalogue/ItemPref.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/prefs/GamePref.h"
#include "core/scene/BackgroundAudioController.h"
#include "core/services/GlobalFunction.h"
#include "engine/base/Random.h"

namespace {

/// Seconds from the player's death to what follows it.
constexpr float kMourning = 1.5f;
constexpr float kGuideRespawnDelay = 2.5f;

// A video pickup may drop once in each window of kills.
constexpr int kRewardWindow = 30;
constexpr int kRewardWindows = 50;
constexpr int kEarliestReward = 11;
constexpr int kGapAfterFirstReward = 15;

bool isShortOfItems() {
    constexpr int kPlenty = 5;
    const int counts[] = {ItemPref::getHealthItem(), ItemPref::getShieldItem(),
                          ItemPref::getSuperDamageItem(), ItemPref::getFreezeItem()};
    // Short means that at least two of the four kinds are below five: counts of 4, 9, 0 and 7
    // qualify, while 4, 9, 5 and 7 do not.
    return std::ranges::count_if(counts, [](int count) { return count < kPlenty; }) >= 2;
}

}  // namespace

void PlayingSceneController::whenCreated() {
    BattleSceneController::whenCreated();
    instance = this;
    bestscore = GamePref::getScore();
    BackgroundAudioController::i().EnableSound(false);
    ShopArmorList::UpdateWeaponTrial();
}

void PlayingSceneController::firstFrame() {
    // The base class lowered the flag when the scene was created, so it is raised here for the
    // first life.
    playing = true;
    BattleSceneController::firstFrame();
}

void PlayingSceneController::generatePlayer() {
    playing = true;
    BattleSceneController::generatePlayer();
}

void PlayingSceneController::addScore(QuiverlingCharacter& archer) {
    if (!playing) return;
    countKill(pointsFor(archer));
    // countKill() has to come first, since it moves `atomscore` on to the kill being tested.
    if (hasReward(atomscore) && isShortOfItems() && videoRewardSpawner) videoRewardSpawner->genNewItem();
}

bool PlayingSceneController::hasReward(int kills) {
    // The binary search relies on the list being in ascending order, which the windows guarantee.
    return std::ranges::binary_search(rewardScorePoints(), kills);
}

const std::vector<int>& PlayingSceneController::rewardScorePoints() {
    if (!rewardScorePoints_.empty()) return rewardScorePoints_;
    // Kept as a copy, because the later push_back() calls may move the vector's elements.
    const int first = rewardScorePoints_.emplace_back(rng().integer(kEarliestReward, kRewardWindow));
    for (int window = 1; window < kRewardWindows; ++window) {
        // The gap matters just for the second window: a first reward at 28 moves its start from 30
        // to 43, while one at 12 leaves it at 30. Later windows start at 60 or above, beyond the
        // largest possible 45.
        const int from = std::max(first + kGapAfterFirstReward, window * kRewardWindow);
        rewardScorePoints_.push_back(rng().integer(from, (window + 1) * kRewardWindow));
    }
    return rewardScorePoints_;
}

void PlayingSceneController::onPlayerDie() {
    if (!playing) return;
    // In the guide a death costs no life: `playing` stays true, no continue is used up and the
    // fighter returns by itself.
    if (GuideState::inGuide) {
        callAfter(kGuideRespawnDelay, [this] { generatePlayer(); });
        return;
    }
    playing = false;
    if (score > bestscore) ArchievementList::instance().addHighScoreArchievement(1);

    switch (SaveMeCount) {
        case 0: showSaveMeMenu(kMourning); break;
        case 1: showSaveMeMenu2(kMourning); break;
        default: gameOver(kMourning);
    }
}

Routine PlayingSceneController::offerContinue(Ref<ContinueOffer> offer, float time) {
    // The offer counts once made, bought or not, so the next death moves on to the following case.
    ++SaveMeCount;
    co_await seconds(time);
    startSaveMeMenu = true;
    offer->onBuyComplete.clear();
    offer->onBuyComplete.add(*this, [this] {
        startSaveMeMenu = false;
        generatePlayer();
    });
    offer->onClose.clear();
    offer->onClose.add(*this, [this] {
        if (startSaveMeMenu) gameOver(0);
    });
    offer->startUI();
}

void PlayingSceneController::gameOver(float delay) {
    playing = false;
    // `bestscore` itself stays as it was, because the menu compares the score with the best from
    // before the match.
    if (score > bestscore) {
        GamePref::updateScore(score);
        GlobalFunction::NewHighScore(score);
    }
    if (delay == 0) return showGameOverMenu();
    callAfter(delay, [this] { showGameOverMenu(); });
}

void PlayingSceneController::showGameOverMenu() {
    gameOverMenu->setValue(score, bestscore, collectedCoin);
}
