/*
 * Plays the start scene as a player would, by touches, typed text and keys, and checks what is
 * then shown, which scene or popup follows and what is stored. The fixture settles the scene
 * first. After that a test calls revisit() to load the scene again within the same run, or
 * restart() to see what outlasts the run. Preferences, services and settings are shared state, so
 * a test changes them first and only then loads the scene that should show them. RateMeTest reuses
 * the fixture, but with a store page set before its own restart.
 */
#include "core/catalogue/WeaponPref.h"
#include "core/prefs/GamePref.h"
#include "core/prefs/GuidePref.h"
#include "core/prefs/VibratePref.h"
#include "core/scene/Popup.h"
#include "core/scene/SceneManager.h"
#include "core/services/GlobalFunction.h"
#include "core/services/MenuServices.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Image.h"
#include "engine/platform/Device.h"
#include "engine/ui/Visible.h"
#include "menus/rewards/OnlineGiftPref.h"
#include "menus/shop/ShopCoinController.h"
#include "menus/start/OnlineButtonAnimationController.h"
#include "menus/start/OnlineButtonCameraController.h"
#include "menus/start/OnlineEntry.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class StartSceneTest : public GameTest {
protected:
    StartSceneTest() { settle(); }

    // Loads the scene again without ending the run, so that preferences and service requests
    // changed by a test are met on arrival. The half second gives whatever opens with the scene
    // time to appear before a test looks.
    void revisit() {
        game->load(scenes::kStart);
        game->wait(0.5f);
    }
    // Matches the name of the node that carries the Popup, not a title the player reads, so
    // "ShopCoins" and "Rate Me" here are node names.
    static bool isShown(const std::string& name) {
        return std::ranges::any_of(world().findAll<Popup>(),
                                   [&](const Popup* popup) { return popup->node().name == name; });
    }
    static bool isMarked(const std::string& tile) { return world().findNode(tile)->child("Mark").isActive(); }
    /// Turns a scene of another screen into an empty one, so that arriving there is all that happens.
    static void emptyScene(const char* name) {
        world().addScene(name, [](Node&) {});
    }
};

TEST_F(StartSceneTest, TheGuideStaysUntilATouchBeginsOnPlay) {
    // The flag is cleared before the visit, because the scene has already been settled once by the
    // fixture.
    GuidePref::isStartGuided.setValue(false);
    revisit();
    EXPECT_TRUE(shows("Start here!"));
    snapshot("start-guide");

    // A press that begins at (0, 70), slides to (0, 0) and is released there must not count as a
    // touch on Play. The restart then shows that nothing was stored either, since the guide is
    // still there in the next run.
    game->press({0, 70});
    game->move({0, 0});
    game->release({0, 0});
    restart();
    game->wait(0.5f);
    EXPECT_TRUE(shows("Start here!"));

    // This touch both begins and ends on the button, so it leads on and the guide stays away after
    // the next restart.
    tap("playButton");
    EXPECT_EQ(world().sceneName(), scenes::kSelectCharacter);
    restart();
    game->wait(0.5f);
    EXPECT_FALSE(shows("Start here!"));
}

TEST_F(StartSceneTest, SettingsSurviveARestart) {
    // Finds the icon again at each call, so that after a restart it reads the scene that stands
    // now and not one that is gone.
    const auto soundIcon = [] { return world().findNode("Sound/Label/Icon")->get<Image>().sprite; };
    // The hand and vibration buttons are named after the state they leave, not the one they bring.
    // Tapping LeftHand makes isLeftHand() false, and tapping RightHand further down makes it true
    // again.
    for (const char* button : {"Sound", "Vibration/ON", "LeftHand"}) tap(button);
    EXPECT_EQ(audio().volume(), 0);

    restart();
    game->wait(1.5f);
    snapshot("start-settings-off");
    EXPECT_EQ(audio().volume(), 0);
    EXPECT_EQ(soundIcon(), Sprite("icon-sound-off"));
    EXPECT_FALSE(VibratePref::IsVibrate());
    EXPECT_FALSE(GamePref::isLeftHand());

    for (const char* button : {"Sound", "Vibration/OFF", "RightHand"}) tap(button);
    restart();
    EXPECT_EQ(audio().volume(), 1);
    EXPECT_EQ(soundIcon(), Sprite("icon-sound"));
    EXPECT_TRUE(VibratePref::IsVibrate());
    EXPECT_TRUE(GamePref::isLeftHand());
}

TEST_F(StartSceneTest, ButtonsLeadToTheirScenes) {
    // Each tap leaves the start scene, so it has to be loaded again before the next button can be
    // found.
    const auto sceneAfter = [&](const char* button) {
        revisit();
        tap(button);
        return world().sceneName();
    };
    // Two players come first so that the flag is false when playButton is tapped. A play button
    // that left SinglePlayer alone would then fail the check for true.
    EXPECT_EQ(sceneAfter("twoPlayerButton"), scenes::kSelectCharacter);
    EXPECT_FALSE(SelectionArguments::SinglePlayer);
    EXPECT_EQ(sceneAfter("playButton"), scenes::kSelectCharacter);
    EXPECT_TRUE(SelectionArguments::SinglePlayer);
    EXPECT_EQ(sceneAfter("spinButton"), scenes::kSpin);
}

TEST_F(StartSceneTest, ButtonsOpenPopupsThatCoverTheScene) {
    // Pairs a button with the node name of its popup. The first three open the same one.
    const std::pair<const char*, const char*> popups[] = {
        {"shopCoinButton", "ShopCoins"},    {"showShopCoin", "ShopCoins"},
        {"showShopDiamond", "ShopCoins"},   {"showOnlineGift", "Online Gift"},
        {"showAchievement", "Achievement"}, {"rankButton", "Leaderboard"},
        {"GiftCode", "Gift Code"},
    };
    for (const auto& [button, popup] : popups) {
        SCOPED_TRACE(button);
        tap(button);
        game->wait(0.7f);
        EXPECT_TRUE(isShown(popup));
        // The popup has to block touches meant for the scene below it, not merely be drawn over
        // it.
        EXPECT_FALSE(canTap("playButton"));
        tap("close");
        // Closing takes some time, and the next round can only tap its button once the scene is
        // free again.
        EXPECT_TRUE(waitUntil([&] { return canTap("playButton"); }));
    }
}

TEST_F(StartSceneTest, StorePagesAreInTheDockOnlyWhenTheyAreSetUp) {
    EXPECT_FALSE(canTap("rateButton") || canTap("moreGameButton"));
    // The width without the two store buttons is kept here, to be compared with the dock that has
    // them.
    const float narrow = world().findNode("Dock")->size().x;

    settings.services.ratePage = "https://store.example/quiverling";
    settings.services.moreGamesPage = "https://store.example/maker";
    GamePref::updateScore(42);
    // The pages and the score are set first and the game restarted after, so the scene under test
    // is built with all of them in place.
    restart();
    game->wait(3);
    snapshot("start");
    EXPECT_EQ(textAt("Score"), "Best score: 42");
    EXPECT_GT(world().findNode("Dock")->size().x, narrow);
    tap("rateButton");
    tap("moreGameButton");
    // ElementsAre also checks the order and that nothing else was opened: the rating page from the
    // first tap, then the page with more games.
    EXPECT_THAT(device().openedUrls(),
                ElementsAre(settings.services.ratePage, settings.services.moreGamesPage));
}

TEST_F(StartSceneTest, TheOnlineButtonEntersOnlyAnOpenServer) {
    struct MockOnline : OnlineEntry {
        MOCK_METHOD(void, prepare, (), (override));
        MOCK_METHOD(bool, isServerOpen, (), (const, override));
        MOCK_METHOD(void, enterLobby, (), (override));
        MOCK_METHOD(void, showMaintenanceAlert, (), (override));
    };
    // A strict mock fails on any call that is not expected, and the sequence fixes the order: one
    // prepare, a closed server answered by the alert, then an open server answered by the lobby.
    // Entering while closed or preparing a second time would fail.
    testing::StrictMock<MockOnline> online;
    const testing::InSequence inOrder;
    EXPECT_CALL(online, prepare);
    EXPECT_CALL(online, isServerOpen).WillOnce(testing::Return(false));
    EXPECT_CALL(online, showMaintenanceAlert);
    EXPECT_CALL(online, isServerOpen).WillOnce(testing::Return(true));
    EXPECT_CALL(online, enterLobby);

    // The scene is loaded only now because googlemock needs its expectations set before the calls
    // they describe.
    revisit();
    tap("onlinePlayButton");
    tap("onlinePlayButton");
}

TEST_F(StartSceneTest, TheHelpButtonReplaysTheTutorialWithTheBowFromTheLeft) {
    emptyScene(scenes::kPlayingLeft);
    // The starting state is the opposite of what is expected at the end: aiming counts as learned,
    // weapon 3 is active and the tap on LeftHand turns the left hand setting off. The help button
    // has to override all three.
    GuidePref::isAimingGuided.setValue(true);
    WeaponPref::weapons()[3].setActive();
    tap("LeftHand");
    tap("startGuide");

    EXPECT_EQ(world().sceneName(), scenes::kPlayingLeft);
    EXPECT_FALSE(GuidePref::isAimingGuided.getValue());
    EXPECT_TRUE(GuidePref::isStartGuided.getValue());
    EXPECT_EQ(WeaponPref::GetNextUseWeapon(), 0);
}

TEST_F(StartSceneTest, TheShopOpensOnceAfterATrial) {
    for (const ShopTab tab : {ShopTab::Weapons, ShopTab::Characters}) {
        // The request lasts for one visit. The first revisit opens the shop on the asked tab, and
        // the second must find no request left.
        MenuServices::current().openShopAtStart(tab);
        revisit();
        const auto* shop = world().find<ShopCoinController>();
        ASSERT_TRUE(shop);
        // The value of the tab is used as an index, so ShopTab and Panels have to keep the same
        // order.
        EXPECT_TRUE(shop->Panels[static_cast<int>(tab)]->isActive());
        revisit();
        EXPECT_FALSE(isShown("ShopCoins"));
    }
    MenuServices::current().openShopAtStart(ShopTab::Weapons);
    MenuServices::current().cancelShopAtStart();
    revisit();
    EXPECT_FALSE(isShown("ShopCoins"));
}

TEST_F(StartSceneTest, TheBackKeyQuitsThroughAPopupButNotThroughAVideo) {
    tap("showAchievement");
    // The video is started while the achievement popup is open. The first Escape must not quit,
    // but the second must, although the test itself never closes the popup.
    GlobalFunction::itemVideoRewardAds(world().root(), [] {});
    game->wait(1);
    game->key(Key::Escape);
    game->wait(1);
    EXPECT_FALSE(world().isQuitRequested());

    game->key(Key::Escape);
    EXPECT_TRUE(world().isQuitRequested());
}

TEST_F(StartSceneTest, TheFirstPlayLabelShowsWhileTheBonusIsDue) {
    EXPECT_EQ(textAt("Bonus"), "+200");
    const auto coins = GamePref::getCoin();
    MenuServices::current().rewardFirstPlay();
    EXPECT_EQ(GamePref::getCoin(), coins + 200);

    // The restart shows that the claim is stored: the bonus still counts as paid today and its
    // label is blank.
    restart();
    EXPECT_TRUE(MenuServices::current().isFirstPlayRewardedToday());
    EXPECT_EQ(textAt("Bonus"), "");

    // Moves the wall clock by hand instead of playing for twelve hours, then loads the scene again
    // to read the label afresh.
    wallClock().shift(std::chrono::hours(12));
    revisit();
    EXPECT_EQ(textAt("Bonus"), "+200");
}

TEST_F(StartSceneTest, RewardTilesCountDownAndThenShowTheirMark) {
    // The values fit countdowns of twenty and ten minutes: 1200 - 60.5 leaves 1139.5 seconds,
    // shown as 18:59, and 600 - 60.5 leaves 539.5, shown as 08:59. The extra half second keeps the
    // reading away from the change of a second.
    game->wait(60.5f);
    EXPECT_EQ(textAt("spinButton/Countdown/Value"), "18:59");
    EXPECT_EQ(textAt("showOnlineGift/Countdown/Value"), "08:59");

    // Now 600.5 seconds have been waited, enough for the gift but only about half of what the spin
    // needs.
    game->wait(540);
    snapshot("start-gift-ready");
    EXPECT_TRUE(isMarked("showOnlineGift"));
    EXPECT_EQ(textAt("showOnlineGift/Countdown/Value"), "");
    EXPECT_FALSE(isMarked("spinButton"));

    tap("showOnlineGift");
    tap("CollectButton");
    game->wait(0.5f);
    EXPECT_FALSE(isMarked("showOnlineGift"));
    // Collecting starts the next ten minutes at once, and half a second later 09:59 is left.
    EXPECT_EQ(textAt("showOnlineGift/Countdown/Value"), "09:59");

    while (OnlineGiftPref::isGiftLeft()) OnlineGiftPref::addGiftID();
    // With every gift used up, the tile must show neither a countdown nor a mark, however long the
    // wait. The 601 seconds also bring the waits in this test to over 1200, so the spin is ready.
    revisit();
    game->wait(601);
    EXPECT_TRUE(isMarked("spinButton"));
    EXPECT_FALSE(isMarked("showOnlineGift"));
    EXPECT_EQ(textAt("showOnlineGift/Countdown/Value"), "");
}

TEST_F(StartSceneTest, RunnersComeFromAlternateSidesAndLeaveNothingBehind) {
    std::vector<ObjectId> seen;
    // Steps through sixty seconds frame by frame, so that a runner is noticed in the order of its
    // arrival.
    for (int frame = 0; frame < 60 * Playtest::kFramesPerSecond; ++frame) {
        const auto figures = world().findAll<OnlineButtonAnimationController>();
        // At most eight may exist at once, while more than forty are seen in all, so those that
        // have passed must have been removed.
        ASSERT_LE(figures.size(), 8u);
        for (const auto* figure : figures) {
            // Runners are told apart by id because a pointer may be used again once its object is
            // gone.
            if (std::ranges::count(seen, figure->id()) > 0) continue;
            // The count is read before this runner is added: the first sees 0 and is not mirrored,
            // the second sees 1 and is.
            EXPECT_EQ(figure->node().isMirrored(), seen.size() % 2 == 1);
            seen.push_back(figure->id());
        }
        game->frame();
    }
    EXPECT_GT(seen.size(), 40u);
}

TEST_F(StartSceneTest, TheRunnersAreUnseenUntilTheLastHidingPopupHasGone) {
    // Looks at what would be drawn, not at whether runners exist, since they may go on running
    // while hidden.
    const auto runnersAreSeen = [&] {
        game->wait(0.5f);
        return std::ranges::any_of(collectVisible(), [](const Visible& item) {
            return item.opacity > 0 && item.graphic->node().findAbove<OnlineButtonAnimationController>();
        });
    };
    Node& other = world().addNode("Another popup");
    // Without this the revisit would remove the node together with the old scene, and nothing
    // would hide the runners on arrival.
    world().keepAcrossScenes(other);
    other.add<ShowHideOnlineButtonCamera>();
    revisit();
    EXPECT_FALSE(runnersAreSeen());

    // The gift popup opens before the other node goes, so one of them is hiding the runners
    // throughout. Only closing the last may bring them back.
    tap("GiftCode");
    other.destroy();
    EXPECT_FALSE(runnersAreSeen());
    tap("close");
    EXPECT_TRUE(runnersAreSeen());
}

TEST_F(StartSceneTest, AnAcceptedGiftCodeClosesItsPopup) {
    // Redeems once with the button and once with Enter. The second round can open the popup only
    // because the first has closed it.
    for (const bool byKey : {false, true}) {
        tap("GiftCode");
        game->wait(0.4f);
        EXPECT_TRUE(shows("Your code"));
        game->type("BULLSEYE");
        EXPECT_EQ(textAt("Code/Text"), "BULLSEYE");
        snapshot("gift-code");
        byKey ? game->key(Key::Enter) : game->tap("RedeemButton");
        game->wait(0.4f);
        EXPECT_FALSE(isShown("Gift Code"));
    }
}

class RateMeTest : public StartSceneTest {
protected:
    // The base fixture has already started the game without a rating page, so the page takes a
    // restart to be in force.
    RateMeTest() {
        settings.services.ratePage = "https://store.example/quiverling";
        restart();
    }

    /// 0 when the question does not come within twenty.
    int matchesUntilAsked() {
        // One call of showRateMe() stands for one finished match and returns true when the
        // question comes. If the fifth call is the first to return true, the result is 5.
        for (int matches = 1; matches <= 20; ++matches) {
            if (!MenuServices::current().showRateMe()) continue;
            // Gives the question time to appear, as callers tap one of its answers next.
            game->wait(1);
            return matches;
        }
        return 0;
    }
};

TEST_F(RateMeTest, AsksAfterEveryFifthMatchUntilItIsRefused) {
    EXPECT_EQ(matchesUntilAsked(), 5);
    snapshot("rate-me");
    // "later" starts the count again, so the next question takes five more matches. After "never",
    // twenty matches pass without one, and both answers hold across a restart.
    tap("later");
    restart();
    EXPECT_EQ(matchesUntilAsked(), 5);
    tap("never");
    restart();
    EXPECT_EQ(matchesUntilAsked(), 0);
}

TEST_F(RateMeTest, NeverAsksWithoutAPageToRateOn) {
    // Takes back the page set by the fixture, which again needs a restart.
    settings.services.ratePage.clear();
    restart();
    EXPECT_EQ(matchesUntilAsked(), 0);
}

TEST_F(RateMeTest, RatingOpensTheStorePagePaysNothingAndEndsTheAsking) {
    const auto coins = GamePref::getCoin();
    // Called only to bring up the question, so the number of matches is not looked at.
    matchesUntilAsked();
    tap("rate");
    game->wait(0.5f);

    EXPECT_FALSE(isShown("Rate Me"));
    EXPECT_THAT(device().openedUrls(), ElementsAre(settings.services.ratePage));
    EXPECT_EQ(GamePref::getCoin(), coins);
    EXPECT_EQ(matchesUntilAsked(), 0);
}

}  // namespace
