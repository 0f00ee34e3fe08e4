#pragma once

#include "engine/animation/Curve.h"
#include "online/social/OnlineTopPlayerItemController.h"

/// Lays out the ranking's rows, downwards from its origin, as the content of a `ScrollView` above it.
class OnlineTopPlayerArranger : public Component {
public:
    float paddingTop = 0;
    float paddingBottom = 0;
    /// From one row to the next.
    float space = 0;
    Curve playerMoveCurve;
    /// For the rows that the player passes on the way down, and on the way up.
    Curve anotherPlayerMoveDownCurve;
    Curve anotherPlayerMoveUpCurve;
    /// The templates of the player's row and of all others: two of its children.
    Ref<OnlineTopPlayerItemController> player;
    Ref<OnlineTopPlayerItemController> anotherPlayer;

    /// The list that is shown, and its rows.
    std::optional<FOnTopPlayer::PlayerList> playersInformation;
    std::vector<Ref<OnlineTopPlayerItemController>> items;

    /// Makes the rows anew, and scrolls to the player's.
    void setView(const FOnTopPlayer::PlayerList& list);
    /// Moves the player's row, in real time, from where its old rank would stand to its place, while the rows
    /// between make way. `oldIndex` is its place in the list before, or -1.
    void AnimateArrange(int playerIndex, int oldRank, int oldIndex, float speed, float delay);
    /// Scrolls until that height is in the middle of the view, or as near as the ends allow.
    void updateScrollRectCenter(float value);

private:
    void whenCreated() override;

    float heightOf(int slot) const { return -(paddingTop + space * (static_cast<float>(slot) + 0.5f)); }
    int startSlot(int playerIndex, int oldRank, int oldIndex) const;
    void slide(int row, int fromSlot, const Curve& curve, float duration, float delay);
};
