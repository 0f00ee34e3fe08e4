/*
 * Plays the lucky wheel through its buttons and compares what the player gained with the segment
 * that ends up at the pointer. Spins are paid for with coins, a video or the free turn that comes
 * back every twenty minutes. Each call of gained() starts a new account, so its order matters: a
 * price is read while the wheel turns, and the prize after it has stopped.
 */
#include <set>

#include "core/scene/SceneManager.h"
#include "menus/rewards/SpinController.h"
#include "support/RewardsTest.h"

namespace {

constexpr Goods kNothing;
// The position in this table is the number in the node names Disc/Segment0 to Disc/Segment9, so
// the order must match the wheel.
constexpr Goods kSegments[]{
    {.coins = 250},  {.health = 1},
    {.coins = 450},  {.superDamage = 5},
    {.coins = 750},  {.freeze = 6},
    {.coins = 1200}, {.shield = 9},
    {.coins = 2100}, {.health = 2, .superDamage = 2, .shield = 2, .freeze = 2},
};

class LuckyWheelTest : public RewardsTest {
protected:
    LuckyWheelTest() { settle(); }

    void setCoins(int coins) {
        // Gives the difference, which may be negative, so the balance becomes exactly the amount
        // asked for. The following gained() clears this change from the account before the wheel
        // is opened.
        game->giveCoins(coins - GamePref::getCoin());
        gained();
        tap("spinButton");
    }

    static bool isTurning() { return !world().find<SpinController>()->isIdle(); }
    void awaitStop() {
        ASSERT_TRUE(waitUntil([] { return !isTurning(); }));
    }

    /// The segment whose picture is nearest to the pointer.
    static int segmentUnderPointer() {
        // World positions include the turn of the disc, so the nearest picture tells where the
        // wheel really stopped, without asking the controller. On a tie the lower index stays.
        const Node& wheel = *world().findNode("Wheel");
        const auto distanceOf = [&](int index) {
            return distance(wheel.child(fmt::format("Disc/Segment{}/Reward", index)).worldPosition(),
                            wheel.child("Pointer").worldPosition());
        };
        int nearest = 0;
        for (int index = 1; index < SpinEngine::divideNumber; ++index) {
            if (distanceOf(index) < distanceOf(nearest)) nearest = index;
        }
        return nearest;
    }
};

TEST_F(LuckyWheelTest, CoinSpinsCostTheirPriceOnceAndPayTheSegmentThatTheWheelStopsOn) {
    // Even 400 spins cost only 200,000 coins, so the money cannot run out.
    setCoins(1'000'000);
    game->wait(1);
    snapshot("wheel");
    std::set<int> seen;
    // Ends as soon as each segment has come up. The rarest has a weight of 2 in 100, so the chance
    // of missing it 400 times is about 0.03%.
    for (int spin = 0; spin < 400 && std::ssize(seen) < SpinEngine::divideNumber; ++spin) {
        // The second tap must not charge again: the account shows -500, not -1000.
        doubleTap("coinSpin");
        ASSERT_EQ(gained(), Goods{.coins = -500});
        EXPECT_FALSE(canTap("videoSpin"));
        if (spin == 0) snapshot("wheel-turning");
        awaitStop();
        const int segment = segmentUnderPointer();
        ASSERT_EQ(gained(), kSegments[segment]);
        EXPECT_NEAR(wrapDegrees(world().findNode("Disc/Mark")->worldRotation()), 0, 7.3f);
        seen.insert(segment);
    }
    EXPECT_EQ(std::ssize(seen), SpinEngine::divideNumber);
    game->wait(0.7f);
    snapshot("wheel-won");
    game->wait(1);
    EXPECT_EQ(textAt("shield/Amount"), std::to_string(ItemPref::getShieldItem()));
    EXPECT_EQ(textAt("Coins/Number"), std::to_string(GamePref::getCoin()));
}

TEST_F(LuckyWheelTest, TooFewCoinsAndAClosedVideoTurnNothingButAWatchedVideoDoes) {
    setCoins(499);
    game->wait(1);
    // With 499 coins the button does not count as tappable, so it is pressed by its position.
    const Vec2 coinButton = world().findNode("coinSpin")->worldPosition();
    game->press(coinButton);
    game->release(coinButton);
    abandonVideo("videoSpin");
    EXPECT_FALSE(isTurning() || canTap("freeSpin"));
    EXPECT_EQ(gained(), kNothing);

    watchVideo("videoSpin");
    EXPECT_TRUE(isTurning());
    awaitStop();
    EXPECT_EQ(gained(), kSegments[segmentUnderPointer()]);
}

TEST_F(LuckyWheelTest, TheFreeSpinComesTwentyMinutesAfterTheLastOneStopped) {
    // 1195 seconds are 5 short of twenty minutes. Waiting 4 leaves the spin closed, and 2 more
    // open it.
    leap(1195);
    tap("spinButton");
    game->wait(4);
    EXPECT_FALSE(canTap("freeSpin"));
    game->wait(2);
    snapshot("wheel-free");
    EXPECT_FALSE(canTap("videoSpin"));

    doubleTap("freeSpin");
    awaitStop();
    game->wait(0.5f);
    EXPECT_EQ(gained(), kSegments[segmentUnderPointer()]);
    // Half a second after the stop, 1199.5 seconds remain. The time spent turning is not taken
    // off, so the clock starts at the stop and not at the tap.
    EXPECT_EQ(textAt("Clock/Time"), "19:59");
    EXPECT_FALSE(canTap("freeSpin"));
    EXPECT_TRUE(canTap("videoSpin"));
}

TEST_F(LuckyWheelTest, LeavingOrQuittingWhileTheWheelTurnsPaysThePrizeOnce) {
    for (const bool quit : {false, true}) {
        setCoins(500);
        tap("coinSpin");
        game->wait(1);
        EXPECT_EQ(gained(), Goods{.coins = -500});
        quit ? relaunch() : game->key(Key::Escape);
        game->wait(0.1f);
        EXPECT_EQ(world().sceneName(), scenes::kStart);
        EXPECT_THAT(kSegments, testing::Contains(gained()));
        // Long enough for the abandoned spin to have ended; the relaunch after it must not pay a
        // second time.
        game->wait(6);
        relaunch();
        EXPECT_EQ(gained(), kNothing);
    }
}

TEST_F(LuckyWheelTest, TheNoticeComesOnceForEachFreeSpinAndLeadsToTheWheel) {
    const auto isNoticeShown = [&] {
        // Loads the start scene anew for every question, as the notice comes up on arrival there.
        game->load(scenes::kStart);
        game->wait(1);
        return canTap("ButtonClicked");
    };
    EXPECT_FALSE(isNoticeShown());
    leap(1200);
    ASSERT_TRUE(isNoticeShown());
    snapshot("wheel-notice");
    tap("ButtonClicked");
    game->wait(0.1f);
    EXPECT_EQ(world().sceneName(), scenes::kSpin);
    EXPECT_FALSE(isNoticeShown());

    tap("spinButton");
    tap("freeSpin");
    leap(1200);
    EXPECT_TRUE(isNoticeShown());
}

TEST_F(LuckyWheelTest, TheDrawFollowsTheWeights) {
    constexpr int kDraws = 100'000;
    // The weights add up to 100, so they are percentages as they stand. With 100,000 draws a share
    // of 20% strays by about 0.13 on average, and the tolerance of 0.5 is roughly four times that.
    const double percent[]{20, 20, 17, 10, 8, 8, 6, 4, 2, 5};
    int hits[SpinEngine::divideNumber]{};
    for (int draw = 0; draw < kDraws; ++draw) ++hits[SpinEngine::getRandomIndex()];
    for (int index = 0; index < SpinEngine::divideNumber; ++index)
        EXPECT_NEAR(100.0 * hits[index] / kDraws, percent[index], 0.5) << index;
}

TEST_F(LuckyWheelTest, ANotificationWaitsUntilThePlayerRestsAndWhatItPaysBuysASpin) {
    setCoins(0);
    StartScreenNotificationController::SetNotificationQueue({1});
    game->wait(31);
    watchVideo("videoSpin");
    awaitStop();
    watchVideo("videoSpin");
    awaitStop();
    // Sets the balance to 400 whatever the two spins paid, 100 short of a coin spin. Only the
    // notification's reward can then make the last spin possible.
    game->giveCoins(400 - GamePref::getCoin());
    game->wait(1);
    EXPECT_FALSE(canTap("Button1Clicked") || canTap("coinSpin"));

    watchVideo("Button1Clicked");
    tap("close");
    tap("coinSpin");
    EXPECT_TRUE(isTurning());
}

}  // namespace
