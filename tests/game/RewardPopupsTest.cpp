/*
 * Plays through the daily reward, the timed gifts, the chain of free videos and the video bonus,
 * mostly by tapping their buttons, and compares what is paid with what is due. Tests move the
 * clock instead of waiting for hours or days, and relaunch the game to see what outlasts a
 * restart. Each call of gained() tells only what has come in since the call before, so the order
 * of these calls matters, and some are there just to start the count afresh.
 */
#include <set>

#include "core/scene/SceneManager.h"
#include "core/services/MenuServices.h"
#include "menus/rewards/FreeVideoBenefitController.h"
#include "menus/rewards/VideoRewardController.h"
#include "support/RewardsTest.h"

namespace {

constexpr Goods kNothing;

class DailyRewardTest : public RewardsTest {
protected:
    /// Whether the start scene opens the daily reward.
    bool visitOnAnotherDay(int daysLater) {
        // The clock moves before the relaunch, so that the start scene opens on the new day. Zero
        // days is a second visit on the same day, and a negative number turns the clock back.
        passDays(daysLater);
        relaunch();
        game->wait(1);
        return canTap("CollectButton");
    }
};

class RewardPopupsTest : public RewardsTest {
protected:
    RewardPopupsTest() { settle(); }

    /// Through the shop's ways to earn coins. Whether the chain is on offer there.
    bool openFreeVideos() {
        // Starting from the start scene lets a test call this again whatever popup or scene the
        // last steps left open.
        game->load(scenes::kStart);
        openShop("Coins");
        const bool offered = canTap("Videos/Actions/open");
        if (offered) tap("Videos/Actions/open");
        game->wait(0.5f);
        return offered;
    }

    void watchPickupVideo() {
        MenuServices::current().potentialVideoReward();
        game->wait(StandInVideos::kSeconds + 1.5f);
    }
};

TEST_F(DailyRewardTest, TheDailyLadderPaysOneRungForEachDayWithAVisitAndThenEnds) {
    const Goods ladder[]{
        {.coins = 100},
        {.superDamage = 2},
        {.shield = 1, .freeze = 1},
        {.coins = 200, .superDamage = 1, .shield = 1},
        {.coins = 300, .shield = 2},
        {.coins = 300, .health = 1, .shield = 2},
        {.coins = 500, .health = 2, .shield = 2},
    };
    for (int day = 1; const Goods& rung : ladder) {
        SCOPED_TRACE(day);
        // Three days go by before the third visit, yet the popup must still say Day 3: rungs
        // follow visits, so missed days neither skip a rung nor start the ladder over.
        ASSERT_TRUE(visitOnAnotherDay(day == 3 ? 3 : 1));
        EXPECT_EQ(textAt("Tick/Header/Text"), "Day " + std::to_string(day));
        if (day == 4) snapshot("daily-reward");
        doubleTap("CollectButton");
        game->wait(0.4f);
        if (day == 4) snapshot("daily-reward-celebration");
        // Long enough for a whole video, so that anything the second tap set off would be paid by
        // now and spoil the comparison below.
        game->wait(StandInVideos::kSeconds + 1);
        if (day == 4) snapshot("daily-reward-collected");
        EXPECT_EQ(gained(), rung);
        // On the seventh day no rung is left for a video to bring forward.
        EXPECT_EQ(canTap("FreeCollectButton"), day < 7);
        EXPECT_FALSE(visitOnAnotherDay(0));
        if (day == 2) {
            EXPECT_FALSE(visitOnAnotherDay(-1)) << "the clock turned back to a day that was collected";
            // Undoes the step back of the line above, so that the next visit is counted from the
            // second day again.
            passDays(1);
        }
        ++day;
    }
    EXPECT_FALSE(visitOnAnotherDay(1));
    EXPECT_FALSE(visitOnAnotherDay(365));
    EXPECT_EQ(gained(), kNothing);
}

TEST_F(DailyRewardTest, AVideoTakesTheNextRungInAdvanceAlsoAcrossMidnight) {
    ASSERT_TRUE(visitOnAnotherDay(0));
    tap("CollectButton");
    abandonVideo("FreeCollectButton");
    // Covers both the collected rung and the abandoned video, which must add nothing to it.
    EXPECT_EQ(gained(), Goods{.coins = 100});
    watchVideo("FreeCollectButton");
    EXPECT_EQ(gained(), Goods{.superDamage = 2});
    EXPECT_FALSE(canTap("FreeCollectButton"));

    ASSERT_TRUE(visitOnAnotherDay(1));
    tap("CollectButton");
    EXPECT_EQ(gained(), (Goods{.shield = 1, .freeze = 1}));
    // The day changes while the popup stays open, without a relaunch, and the video must still pay
    // the fourth rung.
    passDays(1);
    watchVideo("FreeCollectButton");
    EXPECT_EQ(gained(), (Goods{.coins = 200, .superDamage = 1, .shield = 1}));
}

TEST_F(RewardPopupsTest, AGiftRipensWhileThePopupIsOpenAndAVideoSkipsOneWait) {
    // A gift takes 600 seconds to ripen, so about 10 are left. After 0.6 seconds the cell shows
    // 00:09; after 9 more the gift is still closed, and one more second opens it. The second gift
    // stands at 10:00 because its wait has not begun.
    leap(590);
    tap("showOnlineGift");
    game->wait(0.6f);
    snapshot("gift-waiting");
    EXPECT_EQ(textAt("Gift1/Cell/Status/Time"), "00:09");
    EXPECT_EQ(textAt("Gift2/Cell/Status/Time"), "10:00");
    game->wait(9);
    EXPECT_FALSE(canTap("CollectButton"));
    game->wait(1);
    snapshot("gift-ready");

    doubleTap("CollectButton");
    abandonVideo("FreeCollectButton");
    snapshot("gift-collected");
    EXPECT_EQ(gained(), Goods{.coins = 100});
    watchVideo("FreeCollectButton");
    EXPECT_EQ(gained(), Goods{.coins = 200});
    // The video paid the second gift without its wait, and only then did the third begin to count
    // down. It has to be waited for, as neither button is on offer.
    EXPECT_EQ(textAt("Gift3/Cell/Status/Time"), "09:59");
    EXPECT_FALSE(canTap("FreeCollectButton") || canTap("CollectButton"));

    relaunch();
    tap("showOnlineGift");
    game->wait(5.5f);
    EXPECT_EQ(textAt("Gift3/Cell/Status/Time"), "09:54");
    EXPECT_EQ(gained(), kNothing);
}

TEST_F(RewardPopupsTest, TheSixGiftsEndForTheDayAndStartOverOnTheNext) {
    const Goods gifts[]{{.coins = 100}, {.coins = 200}, {.freeze = 2},
                        {.shield = 2},  {.health = 2},  {.coins = 500}};
    for (const Goods& gift : gifts) {
        // A gift's whole wait passes before each visit, so that each is ripe when the popup opens.
        leap(600);
        tap("showOnlineGift");
        tap("CollectButton");
        EXPECT_EQ(gained(), gift);
        tap("close");
    }
    tap("showOnlineGift");
    game->wait(2);
    snapshot("gift-all-collected");
    EXPECT_FALSE(canTap("FreeCollectButton") || canTap("CollectButton"));
    tap("close");

    // The same popup, whose first cell was ticked off, counts down again.
    passDays(1);
    leap(590);
    tap("showOnlineGift");
    game->wait(1);
    EXPECT_THAT(textAt("Gift1/Cell/Status/Time"), testing::StartsWith("00:0"));
    tap("CollectButton");
    EXPECT_EQ(gained(), Goods{.coins = 100});
}

TEST_F(RewardPopupsTest, TheFreeVideoChainGoesOnAfterARestartAndStartsOverEachDay) {
    ASSERT_TRUE(openFreeVideos());
    abandonVideo("Button1Clicked");
    EXPECT_EQ(gained(), kNothing);
    doubleTap("Button1Clicked");
    // Room for two videos one after the other: had the double tap started a second, its pay would
    // show in the next line.
    game->wait(2 * StandInVideos::kSeconds + 1);
    EXPECT_EQ(gained(), Goods{.coins = 200});
    EXPECT_EQ(textAt("Button2Clicked/Label/Text"), "+20");
    snapshot("free-videos");

    relaunch();
    ASSERT_TRUE(openFreeVideos());
    watchVideo("Button2Clicked");
    EXPECT_EQ(gained(), Goods{.diamonds = 20});
    watchVideo("Button3Clicked");
    EXPECT_EQ(gained(), Goods{.coins = 500});
    // The popup goes away by itself after the last step, and the shop then no longer offers the
    // chain.
    EXPECT_TRUE(waitUntil([] { return !world().find<FreeVideoBenefitController>(); }));
    EXPECT_FALSE(openFreeVideos());

    // The second round finds the chain left after its first step, so an unfinished chain starts
    // over on a later day just as a finished one does.
    for (const int days : {1, 365}) {
        passDays(days);
        settle();
        ASSERT_TRUE(openFreeVideos());
        watchVideo("Button1Clicked");
        EXPECT_EQ(gained(), Goods{.coins = 200});
    }
}

TEST_F(RewardPopupsTest, AStepOfTheChainIsPaidOnceThoughTwoPopupsOfferIt) {
    for (int popup = 0; popup < 2; ++popup) {
        FreeVideoBenefitController::ShowNotification();
        game->wait(0.5f);
    }
    watchVideo("Button1Clicked");
    EXPECT_EQ(gained(), Goods{.coins = 200});
    tap("close");
    game->wait(0.5f);

    // This popup was opened before the step was paid, so its first button is out of date. The
    // video pays nothing, but moves the popup on to the second step.
    watchVideo("Button1Clicked");
    EXPECT_EQ(gained(), kNothing) << "the popup beneath still offered the first step";
    EXPECT_TRUE(canTap("Button2Clicked"));
}

TEST_F(RewardPopupsTest, TheVideoBonusPaysWhatItShowsOnceAndOfKindsThatAreShort) {
    ItemPref::addHealthItem(4);
    ItemPref::addShieldItem(4);
    // Drops the items just added from the count, so that only the bonus is compared below.
    gained();
    watchPickupVideo();
    snapshot("video-bonus");
    EXPECT_EQ(gameTime().scale, 0);
    const int coins = std::stoi(textAt("Coins/Tile/Amount"));
    const int items = std::stoi(textAt("Item1/Tile/Amount")) + std::stoi(textAt("Item2/Tile/Amount"));
    doubleTap("collectButton");
    game->wait(1);
    const Goods bonus = gained();
    // The tiles' amounts are read without their kinds, so only their sum is checked. If the tiles
    // show 2 and 1 and one freeze was paid, two superDamage are due. Health and shield, which were
    // stocked up, must stay at zero.
    EXPECT_EQ(bonus, (Goods{.coins = coins, .superDamage = items - bonus.freeze, .freeze = bonus.freeze}));
    EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(RewardPopupsTest, TheVideoBonusStaysInItsRangeAndDrawsFromAllKindsWhenFewAreShort) {
    // Three of the four kinds are now well stocked, which leaves too few short ones to fill two
    // different tiles.
    ItemPref::addHealthItem(9);
    ItemPref::addShieldItem(9);
    ItemPref::addFreezeItem(9);
    auto& bonus = VideoRewardController::newVideoRewardView();
    std::set<std::string> kinds;
    std::set<int> amounts, coins;
    // The draws are random; 300 of them make it all but certain that each kind and amount turns
    // up, as the exact sets below require.
    for (int draw = 0; draw < 300; ++draw) {
        bonus.UpdateContent();
        ASSERT_NE(bonus.items.at(0).name, bonus.items.at(1).name);
        for (const auto& item : bonus.items) {
            kinds.insert(item.name);
            amounts.insert(item.collectNumber);
        }
        coins.insert(bonus.numberOfCoin);
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_THAT(amounts, testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(coins, testing::ElementsAre(100, 200));
}

}  // namespace
