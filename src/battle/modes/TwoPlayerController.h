#pragma once

#include "engine/scene/Component.h"

class QuiverlingCharacter;
class ScoreBarController;
class TwoPlayerAutomaticRespawn;

/// Two players on one device, side A on the left and side B on the right. It keeps their scores until the
/// scene calls `gameOver`.
class TwoPlayerController : public Component {
public:
    Ref<TwoPlayerAutomaticRespawn> sides;
    Ref<ScoreBarController> scoreBarA;
    Ref<ScoreBarController> scoreBarB;
    /// Inactive until its time comes.
    Ref<Node> barrierPanel;
    /// Inactive until the end. Its "Panel/Content" holds the "Title" and the ranking "Param", in which
    /// "RightPlayer" comes before "LeftPlayer", each with a "value" and a "Crown". Its "Firework" is for a
    /// win.
    Ref<Node> gameOverMenu;

    int scoreA = 0;
    int scoreB = 0;

    /// Each is wired to the death of the other side's fighter.
    void addScoreA(QuiverlingCharacter& archer);
    void addScoreB(QuiverlingCharacter& archer);

    void activeBarrier();
    void playerMove();
    /// Only the first call counts.
    void gameOver();

    void toStartMenu();
    void resetGame();
    void shareButton();

private:
    void whenCreated() override;
    void firstFrame() override;

    void addScore(int& score, ScoreBarController& bar, const QuiverlingCharacter& killed) const;
    void showResult();

    bool over_ = false;
};
