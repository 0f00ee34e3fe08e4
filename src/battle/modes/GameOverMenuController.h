#pragma once

#include "engine/scene/Component.h"

class Text;

/// The end of a single-player match. It writes into "Score", "Best" and "Coin" of "Panel/Content/Param", and
/// shows its child "Firework" for a new best.
class GameOverMenuController : public Component {
public:
    /// The button of `DuplicateCoin`.
    Ref<Node> X2Tranform;

    /// Shows the menu, and pays the bonus for the day's first match. `best` is from before this match.
    void setValue(int score, int best, int coin);
    /// Pays the match's coins once more, for a video.
    void DuplicateCoin();
    void ShareButton();

private:
    void firstFrame() override;

    Text& valueOf(const std::string& line) const;
    void payDouble();

    /// What a video can still double.
    int rewardedCoin = 0;
    int FirstPlayCoin = 0;
};
