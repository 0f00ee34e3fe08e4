/*
 * Plays the three tutorials, on aiming, the bomb and the super arrow, and checks that they can be
 * finished under awkward conditions. They come in that order during a match, and each is recorded
 * by its own flag in GuidePref, which decides what a later match still teaches. The tests follow
 * them by waiting for words on the screen and answering with a pull or a tap. Leaving, dying or
 * losing the bomb must neither block the next lesson nor undo one already learned.
 */
#include <fmt/format.h>

#include "battle/ai/AutomaticStickmanController.h"
#include "battle/fighter/DragConsoleController.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/modes/PlayingSceneController.h"
#include "battle/tutorials/GuideState.h"
#include "battle/weapons/BoomController.h"
#include "core/catalogue/ItemPref.h"
#include "core/catalogue/WeaponPref.h"
#include "core/prefs/GamePref.h"
#include "engine/storage/PreferenceStore.h"
#include "support/BattleTest.h"

namespace {

// These are parts of the texts on screen, enough to tell which step is being shown.
constexpr char kAimHint[] = "pull back!";
constexpr char kBombHint[] = "Tap the shield";
constexpr char kSuperHint[] = "super shot";
constexpr char kShootHint[] = "Now pull back";
constexpr char kPraise[] = "WELL DONE";

class TutorialsTest : public BattleTest {
protected:
    // Clears what has been learned, so that a match starts with the tutorials.
    TutorialsTest() { GuidePref::resetGuide(); }

    /// Waits for the words, and then as long as it takes to read them.
    [[nodiscard]] bool read(const std::string& words, float timeout = 10) {
        if (!waitUntil([&] { return shows(words); }, timeout)) return false;
        game->wait(2);
        return true;
    }

    /// Pulls to about where the ring says, and does not let go.
    Vec2 pullToRing(Vec2 slip = {}) {
        game->press(kGrip);
        // The ring is looked up after the press and its position is where the finger goes. A slip
        // moves the finger off it by that much.
        const Vec2 finger = world().findNode("Ring")->worldPosition() + slip;
        game->move(finger);
        return finger;
    }

    // The pull is how far the finger is drawn back from the grip. With {60, 20} it goes from (-60,
    // -20) to (-120, -40).
    void shoot(Vec2 pull) {
        game->press(kGrip);
        game->move(kGrip - pull);
        game->release(kGrip - pull);
    }

    /// From the start scene of a new profile, past whatever greets it.
    void playFromHome() {
        ASSERT_TRUE(waitUntil([] { return world().sceneName() == scenes::kStart; }));
        game->wait(1);
        // Closes one greeting after another until Play can be tapped. Waiting for either button
        // also covers the moment between two popups, and the loop gives up if neither comes.
        while (waitUntil([&] { return canTap("playButton") || canTap("close"); }) && !canTap("playButton"))
            tap("close");
        tap("playButton");
        tap("Play");
        awaitArcher();
    }

    void passAiming() {
        ASSERT_TRUE(read(kAimHint));
        // The argument is worked out first, so the press and the move have happened before the
        // release.
        game->release(pullToRing());
        ASSERT_TRUE(waitUntil([] { return GuidePref::isAimingGuided.getValue(); }, 2));
    }

    void passSuperArrow() {
        ASSERT_TRUE(read(kSuperHint));
        // The arrow has to be chosen before the shot, as a shot without it does not complete this
        // lesson.
        tap("superarrow");
        shoot({60, 20});
        ASSERT_TRUE(read(kPraise));
        EXPECT_TRUE(GuidePref::isItemGuided.getValue());
    }

    static constexpr Vec2 kGrip{-60, -20};
};

TEST_F(TutorialsTest, ANewPlayerIsLedThroughAllThreeOnAnyScreen) {
    // The screens run from 4:3 through 16:9 to the much wider 2400 by 1080.
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        const std::string name = fmt::format("tutorial-{}-", size.x);
        SCOPED_TRACE(name);
        // Wipes the profile before the restart, so that each size begins as a new player and not
        // as one taught in the round before.
        prefs().clear();
        settings.windowSize = size;
        restart();
        playFromHome();
        const std::int64_t coins = GamePref::getCoin();

        ASSERT_TRUE(read(kAimHint));
        snapshot(name + "1-aim");
        // Misses the ring a little on purpose. The lesson must accept the shot, and the archer
        // checked below must still lose health.
        const Vec2 finger = pullToRing({-11, 9});
        game->wait(0.5f);
        snapshot(name + "2-pull");
        game->release(finger);

        ASSERT_TRUE(read(kBombHint));
        EXPECT_LT(archers().front()->health().fraction(), 1);
        // The bomb has to wait for the player: after five idle seconds and the tap on the shield,
        // no health may have changed.
        game->wait(5);
        snapshot(name + "3-bomb");
        tap("shield");

        ASSERT_TRUE(read(kSuperHint));
        snapshot(name + "4-super");
        EXPECT_TRUE(player().healthChanges.empty());
        // A shot fired before the super arrow is chosen must not finish the lesson, so the flag is
        // still false afterwards.
        shoot({60, 20});
        tap("superarrow");
        EXPECT_GT(player().archer()->superArrow, 0);
        EXPECT_FALSE(GuidePref::isItemGuided.getValue());
        ASSERT_TRUE(read(kShootHint));
        snapshot(name + "5-shoot");
        // The super arrow used in the lesson must cost nothing, and items may not appear in the
        // arena until the lessons are over.
        EXPECT_EQ(GamePref::getCoin(), coins);
        EXPECT_FALSE(world().find<ItemSpawnController>());
        shoot({74, 31});

        ASSERT_TRUE(waitUntil([&] { return shows(kPraise); }));
        game->wait(0.9f);
        snapshot(name + "6-done");
        EXPECT_FALSE(GuideState::inGuide);
        EXPECT_EQ(world().findAll<ItemSpawnController>().size(), 3);
        EXPECT_TRUE(waitUntil([] { return world().find<AutomaticStickmanController>() != nullptr; }));

        // A second match must go straight to the fight, without hints or praise.
        startMatch();
        EXPECT_FALSE(waitUntil([&] { return shows(kAimHint) || shows(kPraise); }, 2));
        EXPECT_FALSE(GuideState::inGuide);
    }
}

TEST_F(TutorialsTest, TheFastestTapOnTheShieldStillOutlastsTheBombOnATallScreen) {
    settings.windowSize = {1024, 768};
    restart();
    GuidePref::isAimingGuided.setValue(true);
    startMatch();
    // Taps as soon as it can, without the reading time the other tests allow, which leaves the
    // shield the longest stretch to cover before the bomb is done.
    tap("BombHint/shield");
    ASSERT_TRUE(waitUntil([] { return GuidePref::isBoomGuided.getValue(); }));
    EXPECT_TRUE(match().playerAlive);
}

TEST_F(TutorialsTest, AimingIsTaughtWithTheBowFromTheLeftAndAMissDoesNotEndIt) {
    // Everything is set against the lesson: another weapon, the other hand and the scene for the
    // right side. It must still take place in kPlayingLeft with weapon 0.
    WeaponPref::weapons()[2].setActive();
    GamePref::setLeftHand(false);
    game->load(scenes::kPlayingRight);
    ASSERT_TRUE(read(kAimHint));
    EXPECT_EQ(world().sceneName(), scenes::kPlayingLeft);
    EXPECT_EQ(player().weaponID, 0);

    // This pull ends at (-160, 0) and the shot misses. The hint has to stay, and twenty seconds
    // later the player must still be unhurt.
    shoot({100, -20});
    game->wait(20);
    EXPECT_TRUE(shows(kAimHint));
    EXPECT_TRUE(player().healthChanges.empty());
    passAiming();
    EXPECT_FALSE(world().find<DragConsoleController>()->showGuide);
}

TEST_F(TutorialsTest, APlayerWithNoItemsNoCoinsAndAHiddenPanelGetsThrough) {
    // Takes away the items and coins that could help, so the tap on the shield cannot save the
    // player and the bomb kills.
    ItemPref::addShieldItem(-1);
    ItemPref::addSuperDamageItem(-1);
    GamePref::addCoin(-GamePref::getCoin());
    startMatch();
    tap("switchPanel");
    passAiming();

    ASSERT_TRUE(read(kBombHint));
    tap("shield");
    ASSERT_TRUE(waitUntil([] { return !match().playerAlive; }));
    passSuperArrow();
    EXPECT_TRUE(match().playerAlive);
    // The player is back for the last lesson without this having been counted as a rescue.
    EXPECT_EQ(PlayingSceneController::instance->SaveMeCount, 0);
}

TEST_F(TutorialsTest, EachGoesOnAfterADeathAndABombThatIsLostOrIgnored) {
    startMatch();
    ASSERT_TRUE(read(kAimHint));
    player().die();
    game->wait(3);
    passAiming();

    ASSERT_TRUE(waitUntil([] { return world().find<BoomController>() != nullptr; }));
    // Removes the bomb before it can do anything. The super arrow lesson must still follow, with
    // 25 seconds allowed for it.
    world().find<BoomController>()->node().destroy();
    ASSERT_TRUE(read(kSuperHint, 25));

    player().die();
    game->wait(3);
    passSuperArrow();
}

TEST_F(TutorialsTest, APauseHoldsOneAndLeavingKeepsWhatWasLearned) {
    startMatch();
    passAiming();
    ASSERT_TRUE(read(kBombHint));
    tap("pause");
    tap("resume");
    game->wait(1);
    // The bomb hint stops time by itself, so resuming from the pause menu must not set it going
    // again.
    EXPECT_EQ(gameTime().scale, 0);

    tap("pause");
    tap("resetGame");
    game->wait(0.5f);
    EXPECT_EQ(gameTime().scale, 1);
    // No time is allowed for waiting: the bomb hint must already be there after the reset, as
    // aiming was learned before it.
    ASSERT_TRUE(read(kBombHint, 0));

    tap("pause");
    tap("toStartMenu");
    game->wait(0.5f);
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_FALSE(GuideState::inGuide);
    // Leaving in the middle of the lesson does not count as learning it, so the next match, on the
    // other side, teaches it again.
    EXPECT_FALSE(GuidePref::isBoomGuided.getValue());

    startMatch(scenes::kPlayingRight);
    ASSERT_TRUE(read(kBombHint));
    snapshot("tutorial-right");
    // Uses a key in place of the tap on the shield. That no health changes shows that it worked.
    game->key(Key::Digit3);
    passSuperArrow();
    EXPECT_TRUE(player().healthChanges.empty());
}

}  // namespace
