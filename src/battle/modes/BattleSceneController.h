#pragma once

#include "battle/modes/DifficultyLadder.h"
#include "engine/scene/Component.h"

class QuiverlingCharacter;
class ScoreBarController;

/// What every battle against computer archers has in common: it spawns the player's fighter, turns the
/// barrier and climbs the difficulty ladder. A scene derives from it to say what a kill earns and what
/// follows the player's death; one that overrides a step of the lifecycle calls this one's too.
class BattleSceneController : public Component {
public:
    /// Null in a scene that is no such battle.
    static BattleSceneController* current() { return current_; }

    /// 2 for a kill by a headshot, otherwise 1.
    static int pointsFor(const QuiverlingCharacter& killed);

    /// Inactive. It holds a fighter's holder, that holder's path and a drag control.
    Ref<Node> playerPrefab;
    /// Inactive until the ladder shows it. A scene may do without this and without the score bar.
    Ref<Node> barrierPanel;
    Ref<ScoreBarController> scoreBar;

    /// The points on the score bar, and the kills.
    int score = 0;
    int atomscore = 0;
    /// The latest clone of `playerPrefab`, and its fighter.
    Ref<Node> playingStickman;
    Ref<QuiverlingCharacter> player;
    bool playerAlive = false;

    /// Wired to the spawner's `dieEvent`.
    virtual void addScore(QuiverlingCharacter& archer) = 0;
    /// While true, the computer archers begin no shot.
    virtual bool archersHoldFire() const { return false; }
    /// Whether the second of two spawners goes through the weapons from the start, instead of on from where
    /// the first has got to.
    virtual bool secondSpawnerStartsOver() const { return false; }

    /// Replaces the player's fighter, unless it is alive.
    virtual void generatePlayer();

    void rotateBarrier() { setBarrierRotating(true); }
    void unRotateBarrier() { setBarrierRotating(false); }

    void toStartMenu();
    void resetGame();
    void shareButton();

protected:
    void whenCreated() override;
    void firstFrame() override;

    virtual void onPlayerDie() = 0;
    /// The template of the player's fighter: that of the equipped weapon.
    virtual std::string playerWeapon() const;
    /// `player` is a new fighter.
    virtual void onPlayerBuilt() {}

    /// Shows the points, and climbs the ladder by one kill.
    void countKill(int points);

    /// The next fighter is the first, which comes without a shield.
    bool firstPlayer = true;

private:
    void adoptPlayer(Node& clone, QuiverlingCharacter* fighter);
    void clearFallenPlayer();
    void giveRespawnShield();
    void setBarrierRotating(bool rotating);

    static inline Ref<BattleSceneController> current_;

    DifficultyLadder ladder_;
};
