#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "online/protocol/FOnTopPlayer.h"

/// One row of the ranking. It needs at least one badge and one background.
class OnlineTopPlayerItemController : public Component {
public:
    /// A badge for each of the first ranks; all further ranks share the last.
    std::vector<Ref<Node>> rankIndexs;
    Ref<Text> number;
    Ref<Text> playerName;
    Ref<Text> score;
    Ref<Image> flag;
    Ref<Image> background;
    /// Taken in turn, by rank.
    std::vector<Sprite> backgroundSprite;
    /// In characters. A longer name is cut.
    int maxNameSize = 0;

    FOnTopPlayer::PlayerInformation info;

    /// `index` picks the badge and the background; a negative one picks the first.
    void setValue(const FOnTopPlayer::PlayerInformation& row, int index);
    /// Counts the number from that rank to the row's own.
    void animateRank(int rankFrom, float duration, float delay);

private:
    void showRank(double rank);
};
