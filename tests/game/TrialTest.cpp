/*
 * Takes a weapon or a character on trial from the shop, plays with it until death and checks the
 * ways to buy it or leave. A trial starts in begin(), which goes from the start scene through the
 * shop and a video to the trial scene. From there a test either goes back at once or dies and uses
 * the panel that follows. Buying leads into a normal match, checked after awaitMatch(), and
 * leaving leads back to the shop.
 */
#include "battle/skills/StickmanSkillViewController.h"
#include "engine/draw/Image.h"
#include "support/BattleTest.h"
#include "support/MenuTest.h"

namespace {

using testing::Pair;

// The tab to open in the shop and the path of the button that starts the trial there.
struct Trial {
    const char* tab;
    const char* button;
};

constexpr Trial kAxe{"Weapons", "StickmanAxe/Locked/trialButtonClicked"};
// The last part of the path differs between the tabs, trialButtonClicked for weapons and
// trailButtonClicked for characters, and has to match the node names exactly.
constexpr Trial kSanta{"Characters", "santa/Trial/trailButtonClicked"};
constexpr Trial kGuardian{"Characters", "xcap/Trial/trailButtonClicked"};
constexpr Trial kWitch{"Characters", "witch/Trial/trailButtonClicked"};

class TrialTest : public MenuTest, public BattleTest {
protected:
    TrialTest() { settle(); }

    void begin(const Trial& trial) {
        game->load(scenes::kStart);
        openShop(trial.tab);
        pageTo(trial.button);
        watchVideo(trial.button);
        ASSERT_EQ(world().sceneName(), scenes::kTrial);
        awaitArcher();
    }

    // Kills the player directly and waits until the panel that ends the trial can be used.
    void fall() {
        player().die();
        game->wait(2.2f);
    }

    void awaitMatch() {
        ASSERT_EQ(world().sceneName(), scenes::kPlayingLeft);
        awaitArcher();
    }
};

TEST_F(TrialTest, AWeaponIsTriedUntilTheFirstDeathAndThenBought) {
    // A character that is not on trial is equipped first, so that a maximum health of 100 shows
    // that its boost is left out.
    armor(Golem).pref().buy();
    ShopArmorList::setCurrentArmor(Golem);
    // One coin short of the price of 30000. The first tap on buy must therefore change nothing,
    // and after one more coin the second leaves exactly 0.
    setWallet(29'999, 0);
    begin(kAxe);
    EXPECT_EQ(weaponOf(player()), "StickmanAxe");
    EXPECT_EQ(player().health().maximumHealth, 100) << "not as the equipped character";
    ASSERT_TRUE(Bot(*game).kill());
    snapshot("trial-weapon");

    // The player is left standing until the opponents win, for up to 600 seconds.
    ASSERT_TRUE(waitUntil([&] { return !match().playerAlive; }, 600));
    const int score = match().score;
    match().addScore(player());
    game->wait(2.2f);
    snapshot("trial-weapon-end");
    EXPECT_EQ(match().score, score) << "a kill after the death is too late";
    EXPECT_EQ(GamePref::getScore(), score);
    EXPECT_EQ(textAt("buy/Label/Text"), "30000");

    tap("buy");
    EXPECT_EQ(world().sceneName(), scenes::kTrial);
    game->giveCoins(1);
    tap("buy");
    awaitMatch();
    EXPECT_EQ(GamePref::getCoin(), 0);
    EXPECT_EQ(weaponOf(player()), "StickmanAxe");
}

TEST_F(TrialTest, ACharacterIsTriedWithItsSkillAndThenUnlockedInEachOfTheThreeWays) {
    const auto tryOut = [&](const Trial& trial, int character) {
        begin(trial);
        EXPECT_EQ(player().health().maximumHealth, 100 + armor(character).boostHealth);
        game->wait(2);
        EXPECT_GT(Ref(world().find<StickmanSkillViewController>())->TopImage->fillAmount, 0);
        snapshot("trial-" + armor(character).ID);
        fall();
        snapshot("trial-end-" + armor(character).ID);
    };
    const auto expectMatchAs = [&](int character) {
        awaitMatch();
        EXPECT_EQ(equipped(), character);
        EXPECT_EQ(player().health().maximumHealth, 100 + armor(character).boostHealth);
    };
    // Just enough for two of the three ways: Santa takes all the coins and Witch all the diamonds,
    // so both balances end at 0.
    setWallet(7'500, 500);
    // Guardian costs twenty videos. With 18 counted already, the first one watched shows 19/20 and
    // the second unlocks it.
    armor(Guardian).pref().addAds(18);

    tryOut(kSanta, Santa);
    EXPECT_FALSE(canTap("buyDiamond") || canTap("BuyVideoAds"));
    tap("buyCoin");
    expectMatchAs(Santa);

    tryOut(kGuardian, Guardian);
    // No coins are left after Santa, so this tap must neither unlock Guardian nor leave the panel.
    tap("buyCoin");
    watchVideo("BuyVideoAds");
    EXPECT_EQ(textAt("BuyVideoAds/Label/Text"), "(19/20)");
    watchVideo("BuyVideoAds");
    expectMatchAs(Guardian);

    tryOut(kWitch, Witch);
    EXPECT_FALSE(canTap("buyCoin"));
    tap("buyDiamond");
    expectMatchAs(Witch);
    EXPECT_THAT(balances(), Pair(0, 0));
}

TEST_F(TrialTest, EveryWayOutOpensTheShopWhereWhatWasTriedIsSold) {
    for (const Trial& trial : {kAxe, kSanta}) {
        for (const std::string way : {"backButton", "close"}) {
            for (const bool byKey : {false, true}) {
                SCOPED_TRACE(fmt::format("{} {} {}", trial.tab, way, byKey));
                begin(trial);
                // The close button belongs to the panel after death, while backButton is used with
                // the trial still running.
                if (way == "close") fall();
                byKey ? game->key(Key::Escape) : tap(way);
                game->wait(0.6f);
                EXPECT_EQ(world().sceneName(), scenes::kStart);
                // The button can be tapped without opening a tab or turning a page, so the shop
                // has come back to the very item that was tried.
                EXPECT_TRUE(canTap(trial.button));
            }
        }
    }
    EXPECT_FALSE(owns(Santa) || WeaponPref::weapons()[1].isTakeOwn());
}

}  // namespace
