#pragma once

#include <vector>

#include "battle/modes/BattleSceneController.h"
#include "engine/base/PerRun.h"

class ContinueOffer;
class GameOverMenuController;
class ItemSpawnController;

/// The single-player match: up to three lives, of which the second and third must be bought.
class PlayingSceneController : public BattleSceneController {
public:
    static inline Ref<PlayingSceneController> instance;
    /// An offline match is running. The two-player match sets it too, and it outlasts the scene.
    static inline PerRun<bool> playing = false;

    /// For the first death and for the second.
    Ref<ContinueOffer> saveMeMenu;
    Ref<ContinueOffer> saveMeMenu2;
    Ref<GameOverMenuController> gameOverMenu;
    Ref<ItemSpawnController> videoRewardSpawner;

    /// As it was when the match began.
    int bestscore = 0;
    int collectedCoin = 0;
    /// The continues offered so far.
    int SaveMeCount = 0;

    void addScore(QuiverlingCharacter& archer) override;
    bool archersHoldFire() const override { return !playing; }
    void generatePlayer() override;

    /// Whether a video pickup may drop at that many kills.
    bool hasReward(int kills);

private:
    void whenCreated() override;
    void firstFrame() override;
    void onPlayerDie() override;

    const std::vector<int>& rewardScorePoints();

    void showSaveMeMenu(float time) { start(offerContinue(saveMeMenu, time)); }
    void showSaveMeMenu2(float time) { start(offerContinue(saveMeMenu2, time)); }
    Routine offerContinue(Ref<ContinueOffer> offer, float time);
    void gameOver(float delay);
    void showGameOverMenu();

    std::vector<int> rewardScorePoints_;
    /// A continue has been offered, and not bought.
    bool startSaveMeMenu = false;
};
