// What lies over the single-player fight: the pause, the two continues and the end.

#include "app/standins/StandInVideos.h"
#include "battle/arena/MovableObject.h"
#include "battle/modes/PlayingSceneController.h"
#include "battle/tutorials/GuideState.h"
#include "core/prefs/GamePref.h"
#include "core/services/ShowAds.h"
#include "engine/audio/Audio.h"
#include "support/BattleTest.h"
#include "support/FakeVideoService.h"
#include "support/LocalWebServer.h"
#include "support/MockMenus.h"

namespace {

using testing::Contains;

// Starts each test in a duel and offers the steps that the tests share: dying, coming back and
// losing for good. A first death leads to an offer for coins or a video, a second to one for
// diamonds or a video, and a third ends the match.
class MatchMenusTest : public BattleTest {
protected:
    MatchMenusTest() { startDuel(); }

    /// Kills the player, and waits for whatever follows.
    void fall() {
        player().die();
        // At 1.4 seconds the pause button must still be free, which shows that no menu has opened
        // yet. Two seconds after the death whatever follows is up.
        game->wait(1.4f);
        EXPECT_TRUE(canTap("pause"));
        game->wait(0.6f);
    }

    void expectBackOnFeet() {
        ASSERT_TRUE(waitUntil([&] { return match().playerAlive && canTap("pause"); }, 5));
        game->wait(0.2f);
        EXPECT_NE(player().shield(), nullptr);
        EXPECT_THAT(audio().played(), Contains("Respawn"));
        // Counts the fighters that are not alive, so the fallen body must be gone as well.
        EXPECT_EQ(std::ranges::count(game->fighters(), false, &Playtest::SeenFighter::alive), 0);
    }

    // The full path is needed because the pause menu has a resetGame button too.
    bool isOver() const { return canTap("GameOverMenu/Panel/Content/Buttons/resetGame"); }

    void loseMatch() {
        fall();
        // Declines the offer, so this works only after a death that still brings one.
        tap("close");
        game->wait(0.5f);
    }
};

TEST_F(MatchMenusTest, ContinuesAreBoughtForCoinsAndThenDiamondsAndTheThirdDeathEndsTheMatch) {
    EXPECT_EQ(player().shield(), nullptr);
    keepPlayerAlive();
    skipToKills(12);
    game->wait(2);
    fall();
    // One coin short of the price of 500: the purchase must leave the player dead. One more coin
    // makes it succeed and empties the purse. The diamonds below go the same way, with 9 and then
    // 10.
    game->giveCoins(499 - GamePref::getCoin());
    snapshot("continue-coins");
    tap("buyByCoin");
    EXPECT_FALSE(match().playerAlive);
    game->giveCoins(1);
    tap("buyByCoin");
    expectBackOnFeet();
    EXPECT_EQ(GamePref::getCoin(), 0);
    EXPECT_NE(player().node().findAbove<MovableObject>(), nullptr);
    // A kill after the revival takes the score from 12 to 13, so the count goes on where it stood.
    ASSERT_TRUE(Bot(*game).kill());
    EXPECT_EQ(match().atomscore, 13);

    fall();
    game->giveDiamonds(9 - GamePref::getDiamond());
    snapshot("continue-diamonds");
    tap("buyByDiamond");
    EXPECT_FALSE(match().playerAlive);
    game->giveDiamonds(1);
    tap("buyByDiamond");
    expectBackOnFeet();
    EXPECT_EQ(GamePref::getDiamond(), 0);

    fall();
    EXPECT_TRUE(isOver());
}

TEST_F(MatchMenusTest, BothContinuesAreBoughtByVideo) {
    for (int offer = 0; offer < 2; ++offer) {
        fall();
        game->wait(8);
        tap("VideoButton");
        expectBackOnFeet();
    }
    keepPlayerAlive();
    // Longer than an offer stays open, so a countdown left running by the used offer would end the
    // match here.
    game->wait(10);
    EXPECT_FALSE(isOver());
}

TEST_F(MatchMenusTest, AnOfferThatIsDeclinedOrRunsOutEndsTheMatch) {
    // Every few matches the real menus would cover the result with a popup.
    const testing::NiceMock<MockMenus> menus;
    // Three ways to refuse: the button, the back key and letting time run out. The last waits 9.7
    // seconds, and the 0.4 after each refusal carries it past the end.
    const std::function<void()> refusals[] = {[&] { tap("close"); }, [&] { game->key(Key::Escape); },
                                              [&] { game->wait(9.7f); }};
    for (const bool second : {false, true}) {
        for (const auto& refuse : refusals) {
            startDuel();
            // Uses up the first continue, so that the next death brings the diamond offer.
            if (second) {
                fall();
                tap("VideoButton");
                expectBackOnFeet();
            }
            fall();
            EXPECT_TRUE(canTap(second ? "buyByDiamond" : "buyByCoin"));
            refuse();
            game->wait(0.4f);
            EXPECT_TRUE(isOver());
        }
    }
}

TEST_F(MatchMenusTest, AFailedVideoRestartsTheCountdownAndALateOneRevivesNobody) {
    // The existing ShowAds goes before the fake service is made, and a frame passes so that the
    // removal takes effect. The same is done at the end, while the fake is still alive.
    ShowAds::Instance()->node().destroy();
    game->frame();
    FakeVideoService videos;
    videos.loadsFail = true;
    fall();
    game->wait(8);
    tap("VideoButton");
    videos.loadsFail = false;
    // Twice 8 seconds is more than one countdown lasts. The offer is still open only because the
    // failed video started it afresh.
    game->wait(8);
    EXPECT_FALSE(isOver());

    tap("VideoButton");
    game->wait(0.2f);
    tap("VideoButton");
    ASSERT_GT(videos.shown, 0);
    game->wait(20);
    tap("close");
    // The video finishes after the offer was closed, and its reward must not bring the player
    // back.
    videos.watch();
    game->wait(1);
    EXPECT_TRUE(isOver());
    EXPECT_FALSE(match().playerAlive);
    ShowAds::Instance()->node().destroy();
    game->frame();
}

TEST_F(MatchMenusTest, TheFirstOffersVideoNeedsTheProbeToAnswer) {
    LocalWebServer web;
    web.serve("/up", "here");
    web.start();
    for (const auto& [page, usable] : {std::pair{"/up", true}, {"/down", false}}) {
        // The address is a setting, so it is changed before the restart. The server knows "/up"
        // only, so "/down" stands for a probe that fails.
        settings.services.connectivityProbe = web.address(page);
        restart();
        startDuel();
        fall();
        // The request takes real time, so the countdown is held.
        gameTime().scale = 0;
        const auto hasAnswered = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return canTap("VideoButton");
        };
        // The long limit costs nothing when the button appears, since waiting stops at once. The
        // other case has to sit out its whole limit, so that one is short.
        EXPECT_EQ(waitUntil(hasAnswered, usable ? 30 : 1), usable);
    }
}

TEST_F(MatchMenusTest, ADeathInATutorialCostsNoContinue) {
    GuideState::inGuide = true;
    player().die();
    expectBackOnFeet();
    EXPECT_EQ(PlayingSceneController::instance->SaveMeCount, 0);
}

TEST_F(MatchMenusTest, OnlyABetterScoreIsCelebratedAndItSurvivesARestart) {
    skipToKills(2);
    loseMatch();
    snapshot("game-over-best");
    EXPECT_TRUE(shows("NEW BEST"));
    EXPECT_THAT(audio().played(), Contains("win"));

    // A score of 2 only equals the best and 0 is below it, so neither is celebrated. The restart
    // before each makes the best score come from storage.
    for (const int kills : {2, 0}) {
        restart();
        startDuel();
        skipToKills(kills);
        loseMatch();
        EXPECT_EQ(textAt("Param/Score/Value"), std::to_string(kills));
        EXPECT_EQ(textAt("Param/Best/Value"), "2");
        EXPECT_FALSE(shows("NEW BEST"));
        EXPECT_THAT(audio().played(), Contains("thua"));
    }
    snapshot("game-over");
    // The last match had no kills and so earned no coins that a video could double.
    EXPECT_FALSE(canTap("DuplicateCoin"));
}

TEST_F(MatchMenusTest, TheEndPaysTheDaysBonusAndAVideoDoublesTheCoinsOnce) {
    // Must exist before the match ends, because the end is what makes the expected calls, each
    // exactly once.
    testing::NiceMock<MockMenus> menus;
    ON_CALL(menus, firstPlayBonus).WillByDefault(testing::Return(200));
    EXPECT_CALL(menus, rewardFirstPlay);
    EXPECT_CALL(menus, showRateMe);
    EXPECT_CALL(menus, showCharacterOffer);
    skipToKills(3);
    loseMatch();
    // The bonus of 200 and 10 coins for each of the 3 kills. The video doubles only the 30 earned
    // in the match, which gives 260.
    EXPECT_EQ(textAt("Coin/Value"), "230");

    const std::int64_t coins = GamePref::getCoin();
    tap("DuplicateCoin");
    game->wait(StandInVideos::kSeconds + 1);
    EXPECT_EQ(textAt("Coin/Value"), "260");
    EXPECT_EQ(GamePref::getCoin(), coins + 30);
    EXPECT_FALSE(canTap("DuplicateCoin"));

    tap("resetGame");
    awaitArcher();
    EXPECT_EQ(textAt("Score/Value"), "0");
}

TEST_F(MatchMenusTest, APauseStopsTimeAndLeavesTheMatchAsItWas) {
    skipToKills(1);
    tap("pause");
    game->wait(1);
    snapshot("pause");
    // Waiting and changing settings must not move this clock while the pause is open.
    const double paused = gameTime().now();
    tap("ON");
    EXPECT_EQ(audio().volume(), 0);
    tap("OFF");
    EXPECT_EQ(audio().volume(), 1);
    // Both hands are tapped so that the side ends as it began; resuming with a changed side would
    // load the other scene.
    tap("HandLeft");
    tap("HandRight");
    EXPECT_EQ(gameTime().now(), paused);
    tap("resume");
    game->wait(1);
    EXPECT_EQ(gameTime().scale, 1);

    // The same key opens the pause and then closes it, so the scale is 0 first and 1 after.
    for (const float scale : {0.f, 1.f}) {
        game->key(Key::Escape);
        game->wait(1);
        EXPECT_EQ(gameTime().scale, scale);
    }
    EXPECT_EQ(match().score, 1);
}

TEST_F(MatchMenusTest, EveryWayOutOfThePauseLeadsToTheRightSceneWithTimeRunning) {
    const struct {
        bool changesSide;
        const char* button;
        const char* scene;
    } ways[] = {{false, "resetGame", scenes::kPlayingLeft},
                {false, "toStartMenu", scenes::kStart},
                {true, "resume", scenes::kPlayingRight},
                {true, "resetGame", scenes::kPlayingRight},
                {true, "toStartMenu", scenes::kStart}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        // Set again for each way, because a way that changes the side would otherwise carry over
        // into the next. From here HandLeft switches to the right-hand scene.
        GamePref::setLeftHand(true);
        startDuel();
        const Ref<BattleSceneController> before = match();
        tap("pause");
        if (way.changesSide) tap("HandLeft");
        tap(way.button);
        game->wait(0.3f);
        EXPECT_EQ(world().sceneName(), way.scene);
        // The reference turns empty once its match is destroyed, so even a reset into the same
        // scene must have built a new match.
        EXPECT_FALSE(before);
        // Compared as a std::string, since two const char* would be compared by address.
        if (way.scene != std::string(scenes::kStart)) {
            EXPECT_EQ(gameTime().scale, 1);
        }
    }
}

}  // namespace
