#pragma once

#include <array>

#include "core/scene/Popup.h"
#include "menus/rewards/Reward.h"

/// One day's cell of the daily reward.
class DailyRewardItemController : public Component {
public:
    Ref<Node> dayText;
    /// Marks the rung that comes next.
    Ref<Node> tick;
    /// Covers a rung that the player has had.
    Ref<Node> collected;
    Event<> onGranted;

    void setTick(bool ticked) {
        tick->setActive(ticked);
        dayText->setActive(!ticked);
    }
};

/// The popup of the seven-day ladder. Each day with a visit earns the next rung, and a video the one after
/// it.
class DailyRewardController : public Component {
public:
    static constexpr char kTemplate[] = "Daily Reward";
    static constexpr auto kLadder = std::to_array<Reward>({
        {.coins = 100},
        {.superDamage = 2},
        {.shield = 1, .freeze = 1},
        {.coins = 200, .superDamage = 1, .shield = 1},
        {.coins = 300, .shield = 2},
        {.coins = 300, .health = 1, .shield = 2},
        {.coins = 500, .health = 2, .shield = 2},
    });

    Ref<Popup> popup;
    Ref<Node> collectButton;
    Ref<Node> freeCollectButton;
    /// In the order of the ladder.
    std::vector<Ref<DailyRewardItemController>> items;
    /// This popup has paid for its one video.
    bool isFreeBought = false;

    static bool isAvailable();
    static DailyRewardController& ShowDailyReward();
    static void checkDailyReward();
    static void applyReward(int index) { Reward::at(kLadder, index).grant(); }

    void CollectButton();
    void FreeCollectButton();

private:
    void firstFrame() override;

    void collectByVideo();
    void grantRung(int rung);
    void markRung(int next);
};
