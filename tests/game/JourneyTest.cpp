// One player's first day, from a new profile and by touches.

#include "core/catalogue/ShopChestList.h"
#include "menus/rewards/SpinController.h"
#include "support/BattleTest.h"
#include "support/RewardsTest.h"

namespace {

// Joins the reward helpers and the battle helpers in one fixture, so that a single profile can
// pass through matches, shops and prizes. The order of the steps matters, as each relies on what
// the earlier ones left in the wallet.
class JourneyTest : public RewardsTest, public BattleTest {
protected:
    /// Waits for the start scene, and closes whatever has opened over it.
    void arriveHome() {
        game->wait(1);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(world().sceneName(), scenes::kStart);
        while (!canTap("playButton")) closePopup();
    }
    void closePopup() {
        tap("close");
        game->wait(0.7f);
    }

    /// Kills one archer, loses, and comes back.
    void playMatch(const std::string& weapon) {
        tap("playButton");
        game->wait(0.5f);
        tap("Play");
        awaitArcher();
        EXPECT_EQ(weaponOf(player()), weapon);
        ASSERT_TRUE(Bot(*game).kill());
        // The offer to go on for coins appears once the player has lost; closing it declines, and
        // the match ends.
        ASSERT_TRUE(waitUntil([&] { return canTap("buyByCoin"); }, 600));
        closePopup();
        tap("toStartMenu");
        arriveHome();
    }

    void buyInShop(const std::string& button) {
        pageTo(button);
        tap(button);
    }

    void awaitPrize() {
        // Reading the gains also starts a new count, so this call drops whatever came before and
        // the check below sees the prize alone.
        gained();
        ASSERT_TRUE(waitUntil([] { return world().find<SpinController>()->isIdle(); }));
        EXPECT_NE(gained(), Goods{});
    }
};

TEST_F(JourneyTest, AllThatANewPlayerEarnsAndBuysIsStillThereAfterARestart) {
    tap("CollectButton");
    EXPECT_EQ(gained(), Goods{.coins = 100});
    arriveHome();

    playMatch("Quiverling1");
    EXPECT_GT(gained().coins, 200) << "the day's first match, and the archer's coin";
    EXPECT_GT(GamePref::getScore(), 0);

    setWallet(38'000, 600);
    openShop("Weapons");
    buyInShop("StickmanAxe/Locked/Buy");
    // Switches to the first weapon and back, which leaves the axe in hand for the next match and
    // for the check after the restart.
    tap("Quiverling1/Enabled/ActiveButton");
    tap("StickmanAxe/Enabled/ActiveButton");
    closePopup();
    arriveHome();
    playMatch("StickmanAxe");

    // Drops the axe's price and the match's earnings from the count, so that the sum below holds
    // only the characters.
    gained();
    openShop("Characters");
    buyInShop("santa/Unlock/buy");
    for (int video = 0; video < armor(Guardian).video; ++video) watchVideo("xcap/Unlock/BuyVideoAds");
    buyInShop("witch/Unlock/BuyDiamond");
    // The 600 diamonds set above are spent exactly: 500 here and 100 on the chest that follows.
    EXPECT_EQ(gained(), (Goods{.coins = -7'500, .diamonds = -500}));

    switchTo("Chests");
    tap("Chest 1/ButtonClick");
    tap("OpenButton");
    tap("CloseButton");
    EXPECT_EQ(gained(), (Goods{.coins = 1'000, .diamonds = -100}));

    switchTo("Coins");
    tap("Videos/Actions/open");
    for (const char* step : {"Button1Clicked", "Button2Clicked", "Button3Clicked"}) watchVideo(step);
    EXPECT_EQ(gained(), (Goods{.coins = 700, .diamonds = 20}));
    game->wait(3);
    arriveHome();

    leap(1200);
    tap("showOnlineGift");
    tap("CollectButton");
    EXPECT_EQ(gained(), Goods{.coins = 100});
    arriveHome();

    tap("spinButton");
    tap("freeSpin");
    awaitPrize();
    tap("coinSpin");
    // The price must be read before awaitPrize(), which throws away the count so far.
    EXPECT_EQ(gained(), Goods{.coins = -500});
    awaitPrize();
    watchVideo("videoSpin");
    awaitPrize();

    // Kept from before the restart, to be compared with what the new session loads from the
    // profile.
    const int best = GamePref::getScore();
    const int character = equipped();
    relaunch();
    game->wait(1);
    EXPECT_FALSE(canTap("CollectButton")) << "today's reward is taken";
    arriveHome();
    // Nothing may be lost by the restart, and nothing paid a second time.
    EXPECT_EQ(gained(), Goods{});
    EXPECT_EQ(textAt("Score"), fmt::format("Best score: {}", best));
    EXPECT_TRUE(owns(Santa) && owns(Guardian) && owns(Witch));
    EXPECT_EQ(equipped(), character);
    EXPECT_EQ(ShopChestList::getAvailableChest(), nullptr);

    tap("showOnlineGift");
    game->wait(1);
    EXPECT_THAT(textAt("Gift2/Cell/Status/Time"), testing::StartsWith("09:"));
    arriveHome();
    openShop("Coins");
    EXPECT_FALSE(canTap("Videos/Actions/open"));
    arriveHome();
    tap("playButton");
    tap("Play");
    awaitArcher();
    EXPECT_EQ(weaponOf(player()), "StickmanAxe");
}

}  // namespace
