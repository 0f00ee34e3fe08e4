#pragma once

#include "engine/scene/Component.h"

/// The ways to earn that the shop points to.
enum class Earning { Battle, DailyReward, TimedGift, Wheel, VideoCoins, VideoDiamonds, Achievements };

/// The shop's card of one way to earn, which leads to its screen while it is available.
class EarningCardController : public Component {
public:
    explicit EarningCardController(Earning way) : way(way) {}

    Earning way;
    /// One of the two is shown.
    Ref<Node> openButton;
    Ref<Node> unavailableMark;

    void open();

private:
    /// A popup over the shop may use a way up, and midnight may bring it back.
    void whenEnabled() override { start(keepUpToDate()); }

    bool isAvailable() const;
    Routine keepUpToDate();
};
