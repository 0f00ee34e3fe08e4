#pragma once

#include "online/match/ScoreViewEffectController.h"
#include "online/match/ScoreViewHealthController.h"

class Text;

/// The header of a match of either mode: who plays, and how each side is doing.
class CountdownScoreViewController : public Component {
public:
    Ref<Text> playerName;
    Ref<Text> playerScore;
    /// The avatar is put into it.
    Ref<Node> PlayerOnlineAvatar;
    Ref<Image> playerFlag;
    Ref<ScoreViewHealthController> playerHealth;
    Ref<ScoreViewEffectController> playerEffects;

    Ref<Text> competitorName;
    Ref<Text> competitorScore;
    Ref<Node> CompetitorOnlineAvatar;
    Ref<Image> competitorFlag;
    Ref<ScoreViewHealthController> competitorHealth;
    Ref<ScoreViewEffectController> competitorEffects;

    /// The indices of the characters that the two sides wear. One that this game does not know is 0.
    static int playerCharacter();
    static int competitorCharacter();

    void setPlayerScore(int score);
    void setCompetitorScore(int score);

private:
    void firstFrame() override;
};
