#include "core/scene/SceneManager.h"
#include "menus/selection/ScrollCharacterItemController.h"
#include "support/ShopTest.h"

namespace {

using testing::Pair;

class Selection : public ShopTest {
protected:
    void enter(bool singlePlayer) {
        SceneManager::SelectCharacter(singlePlayer);
        game->wait(0.5f);
    }

    static ScrollCharacterItemController& card(int character) { return *strip().Characters[character]; }

    /// Drags the strip by some cards to the left, in that many frames, and lets it settle.
    void swipe(float cards, int frames) {
        const Vec2 from = strip().node().worldPosition();
        const Vec2 way{-cards * 95, 0};
        game->press(from);
        for (int frame = 1; frame <= frames; ++frame)
            game->move(from + way * (static_cast<float>(frame) / static_cast<float>(frames)));
        game->release(from + way);
        game->wait(2);
    }
    /// Presses a button of the character in view, and lets go when the strip is on another one already.
    void tapWhileViewLags(const std::string& button, int centred) {
        const Vec2 point = game->findButton(button).value().touchPoint;
        game->press(point);
        strip().SetCenter(centred, 0);
        game->release(point);
        game->wait(0.5f);
    }
    static bool isSelecting() { return world().sceneName() == scenes::kSelectCharacter; }
};

}  // namespace

TEST_F(Selection, TheStripSnapsWrapsRoundAndEquipsWhatIsOwned) {
    armor(Guardian).pref().buy();
    armor(Golem).pref().buy();
    ShopArmorList::setCurrentArmor(Golem);
    enter(true);
    EXPECT_EQ(textAt("Content/Title"), "GOLEM");
    EXPECT_EQ(textAt("Facts/Health/Value"), "180");
    snapshot("select-owned");

    swipe(2.3f, 120);
    EXPECT_EQ(strip().GetMostCenter(), Santa);
    EXPECT_NEAR(card(Santa).node().worldPosition().x, 0, 0.1f);
    EXPECT_FALSE(canTap("Play"));
    snapshot("select-locked");

    swipe(3, 6);
    EXPECT_NE(strip().GetMostCenter(), Chevalier) << "a fling coasts on";
    EXPECT_NEAR(card(strip().GetMostCenter()).node().worldPosition().x, 0, 0.1f);

    turnTo(Guardian);
    turnTo(Witch);
    game->key(Key::Escape);
    EXPECT_EQ(world().sceneName(), scenes::kStart);
    EXPECT_EQ(equipped(), Guardian);
}

TEST_F(Selection, UnlocksInThreeWaysAndOffersATrial) {
    setWallet(7'500, 500);
    armor(Guardian).pref().addAds(18);
    enter(true);
    turnTo(Santa);
    tap("BuyCoin");
    EXPECT_FALSE(card(Santa).LockTransform->isActive());
    turnTo(Guardian);
    tap("BuyCoin");
    abandonVideo("BuyAds");
    watchVideo("BuyAds");
    EXPECT_EQ(textAt("BuyAds/Label/Text"), "(19/20)");
    snapshot("select-videos");
    watchVideo("BuyAds");
    EXPECT_EQ(equipped(), Guardian);
    turnTo(Witch);
    tap("BuyDiamond");
    EXPECT_THAT(balances(), Pair(0, 0));
    tap("Play");
    EXPECT_FALSE(isSelecting());
    EXPECT_EQ(ShopArmorList::GetNextUseArmor(), Witch);

    enter(true);
    turnTo(Cowboy);
    watchVideo("Try");
    EXPECT_EQ(world().sceneName(), scenes::kTrial);
    EXPECT_EQ(TrialArguments::armorID, Cowboy);
}

TEST_F(Selection, AButtonThatLagsBehindTheStripGivesAndTakesNothing) {
    struct Case {
        int shown;
        const char* button;
        int centred;
    };
    setWallet(100'000, 1'000);
    armor(Chevalier).pref().buy();
    enter(true);
    for (const Case& lag :
         {Case{Santa, "BuyCoin", Witch}, Case{Witch, "BuyDiamond", Santa}, Case{Guardian, "BuyAds", Santa},
          Case{Santa, "BuyCoin", Chevalier}, Case{Rookie, "Play", Santa}}) {
        SCOPED_TRACE(lag.button);
        turnTo(lag.shown);
        tapWhileViewLags(lag.button, lag.centred);
        game->wait(StandInVideos::kSeconds);
        ASSERT_TRUE(isSelecting());
        EXPECT_THAT(balances(), Pair(100'000, 1'000));
        EXPECT_FALSE(owns(Santa) || owns(Witch));
    }
}

TEST_F(Selection, TwoPlayersChooseInTurn) {
    setWallet(7'500, 0);
    armor(Witch).pref().buy();
    ShopArmorList::TwoPlayerArmorLeft.setValue(99);
    enter(false);
    turnTo(Santa);
    EXPECT_FALSE(canTap("Try"));
    tap("BuyCoin");
    tap("Play");
    game->wait(0.5f);
    EXPECT_TRUE(shows("Player 2"));

    tapWhileViewLags("Play", Guardian);
    ASSERT_TRUE(isSelecting()) << "the right player does not own that one";
    turnTo(Witch);
    EXPECT_TRUE(card(Santa).playerLeftMark->isActive() && card(Witch).playerRightMark->isActive());
    EXPECT_FALSE(card(Santa).playerRightMark->isActive());
    snapshot("select-two-players");

    tapWhileViewLags("Play", Rookie);
    EXPECT_EQ(world().sceneName(), scenes::kTwoPlayer);
    EXPECT_EQ(ShopArmorList::TwoPlayerArmorLeft.getValue(), Santa);
    EXPECT_EQ(ShopArmorList::TwoPlayerArmorRight.getValue(), Rookie);
    EXPECT_EQ(equipped(), Rookie) << "the one-player choice is another matter";
}
