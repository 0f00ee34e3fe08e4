/*
 * Plays the duel of two people on one screen, from choosing the characters to the result, and
 * checks scoring, respawning and the events that come by the clock. The tests enter through
 * begin() or load the scene directly, then drive a side with a bot, one finger for each, or kill a
 * fighter outright. Times are counted in game time from begin(), so waitTill() names a moment of
 * the match and not a length. A dead fighter is replaced by a new one, so fighter() has to be
 * asked again after each death.
 */
#include "battle/arena/MovableObject.h"
#include "battle/modes/TwoPlayerController.h"
#include "battle/skills/StickmanSkillViewController.h"
#include "support/BattleTest.h"
#include "support/MenuTest.h"
#include "support/MockMenus.h"

namespace {

using testing::ElementsAre;

// The sign is that of the horizontal position, with the middle of the arena at 0.
enum Side { Left = -1, Right = 1 };

class TwoPlayerTest : public MenuTest, public BattleTest {
protected:
    TwoPlayerTest() { settle(); }

    void begin(int left = Rookie, int right = Rookie) {
        tap("twoPlayerButton");
        // Both players choose one after the other on the same screen, the left one first.
        for (const int character : {left, right}) {
            game->wait(1);
            turnTo(character);
            tap("Play");
        }
        ASSERT_EQ(world().sceneName(), scenes::kTwoPlayer);
        began_ = gameTime().now();
        game->wait(0.2f);
    }

    float elapsed() const { return static_cast<float>(gameTime().now() - began_); }
    // Waits for whatever is left until that second of the match. It needs begin() to have run and
    // a moment that still lies ahead.
    void waitTill(float second) { game->wait(second - elapsed()); }

    static TwoPlayerController& duel() { return *world().find<TwoPlayerController>(); }
    static bool isOver() { return duel().gameOverMenu->isActive(); }

    /// Waits for one to stand on that side.
    QuiverlingCharacter& fighter(Side side) {
        Ref<QuiverlingCharacter> found;
        std::ignore = waitUntil([&] {
            for (auto* candidate : world().findAll<QuiverlingCharacter>()) {
                // Skips the dead, who may still be lying there when their successor appears, and
                // tells the sides apart by the sign of x.
                if (candidate->isAlive() && (candidate->node().worldPosition().x < 0) == (side == Left))
                    found = candidate;
            }
            return static_cast<bool>(found);
        });
        return *found;
    }
    // A fighter that is not standing on anything movable counts as having speed 0.
    float walkingSpeed(Side side) {
        const auto* mover = fighter(side).node().findAbove<MovableObject>();
        return mover ? mover->speed : 0;
    }

    Bot<> bot(Side side) {
        Bot player(*game);
        player.side = side;
        // Each side keeps a finger of its own, so that two bots never steer the same touch.
        player.finger = side == Left ? 0 : 1;
        return player;
    }

private:
    // Game time at the start of the match. It must not run on during a pause, or waitTill() would
    // fall short.
    double began_ = 0;
};

TEST_F(TwoPlayerTest, BothAimAtOnceAndEachFingerDrivesItsOwnFighter) {
    armor(Santa).pref().buy();
    armor(Guardian).pref().buy();
    begin(Guardian, Santa);
    EXPECT_EQ(fighter(Left).health().maximumHealth, 112);
    EXPECT_EQ(fighter(Right).health().maximumHealth, 110);
    game->wait(0.6f);
    snapshot("two-opening");

    constexpr Vec2 kGrips[] = {{-160, -90}, {160, -90}};
    Vec2 fingers[2];
    // Both fingers are down before either moves, so the two pulls really overlap.
    for (const int finger : {0, 1}) game->press(kGrips[finger], finger);
    for (int frame = 0; frame < 10; ++frame) {
        const auto seen = game->fighters();
        for (const int finger : {0, 1}) {
            // Each fighter aims at the head of the other, found with 1 - finger, and the pull is
            // worked out again in each round from where both are now.
            fingers[finger] =
                kGrips[finger] - Ballistics().solve(seen[1 - finger].head - seen[finger].bow, 550)->pull;
            game->move(fingers[finger], finger);
        }
    }
    snapshot("two-aiming");
    for (const int finger : {0, 1}) game->release(fingers[finger], finger);
    game->wait(1.3f);
    snapshot("two-hit");
    // They began with 112 and 110, so falling below 100 means that both arrows hit.
    for (const auto& seen : game->fighters()) EXPECT_LT(seen.health, 100);
}

TEST_F(TwoPlayerTest, TwoFingersPlayToTheResultWhichComesOnce) {
    begin();
    // Expectations are set before the match ends, because both calls belong to the result and each
    // may come only once.
    testing::NiceMock<MockMenus> menus;
    EXPECT_CALL(menus, showCharacterOffer).Times(1);
    EXPECT_CALL(menus, showRateMe).Times(1);

    ASSERT_TRUE(bot(Right).kill(Aim::Head));
    // A kill by a shot at the head brings two points to the right. The kill by the left that
    // follows must leave that score alone.
    EXPECT_EQ(textAt("ScoreB/Value"), "2");
    ASSERT_TRUE(bot(Left).kill(Aim::Chest));
    EXPECT_EQ(duel().scoreB, 2);
    while (elapsed() < 125) bot(Left).kill(Aim::Head, 4);
    snapshot("two-late");
    // The match lasts 150 seconds. At 149.5 it is still running although the clock, which drops
    // the fraction, reads 00:00, and at 151 it is over.
    waitTill(149.5f);
    EXPECT_FALSE(isOver());
    EXPECT_EQ(textAt("Clock/Value"), "00:00");
    waitTill(151);
    snapshot("two-result");
    EXPECT_TRUE(shows("Player 1 wins!"));
    const std::string score = textAt("ScoreA/Value");
    EXPECT_EQ(textAt("LeftPlayer/value"), score);
    EXPECT_EQ(textAt("RightPlayer/value"), "2");
    // The winner is listed first, so the order of the children depends on the result.
    EXPECT_EQ(world().findNode("Param")->child(0).name, "LeftPlayer");

    // Neither a late death nor a second gameOver() may change the score. The menus expected once
    // above would also fail on a repeat.
    fighter(Right).die();
    duel().gameOver();
    game->wait(200);
    EXPECT_EQ(textAt("ScoreA/Value"), score);

    tap("resetGame");
    game->wait(0.5f);
    EXPECT_EQ(textAt("ScoreA/Value"), "0");
    // Half a second of the new match has passed: 149.5 seconds are left, shown as 02:29.
    EXPECT_EQ(textAt("Clock/Value"), "02:29");
}

TEST_F(TwoPlayerTest, EveryCharacterFightsOnEitherSideAndItsIndicatorFollowsItsLatestFighter) {
    for (int character = Santa; character <= Golem; ++character) {
        SCOPED_TRACE(armor(character).name);
        ShopArmorList::TwoPlayerArmorLeft.setValue(character);
        ShopArmorList::TwoPlayerArmorRight.setValue(character);
        game->load(scenes::kTwoPlayer);
        // The bots take turns, one shot each, and the fighters are replaced as they fall, so the
        // indicators have to move on to new ones.
        for (int round = 0; round < 20; ++round) {
            for (const Side side : {Left, Right}) {
                Bot player = bot(side);
                if (player.awaitEnemy()) player.shoot();
            }
            game->wait(1);
        }
        EXPECT_GT(duel().scoreA + duel().scoreB, 0);

        // Takes the pair that stands at the end, left before right. The indicators must point to
        // exactly these two, in that order, and not to fighters that are dead.
        const std::vector standing{&fighter(Left), &fighter(Right)};
        game->wait(0.1f);
        std::vector<QuiverlingCharacter*> shown;
        for (const auto* view : world().findAll<StickmanSkillViewController>()) shown.push_back(view->Archer);
        EXPECT_EQ(shown, standing);
    }
}

TEST_F(TwoPlayerTest, TheRightPlayerWinsAndEqualScoresDraw) {
    begin();
    fighter(Left).die();
    waitTill(151);
    EXPECT_TRUE(shows("Player 2 wins!"));
    EXPECT_EQ(world().findNode("Param")->child(0).name, "RightPlayer");

    tap("resetGame");
    // One death on each side gives both the same score.
    for (const Side side : {Left, Right}) {
        game->wait(0.2f);
        fighter(side).die();
    }
    game->wait(151);
    snapshot("two-draw");
    EXPECT_TRUE(shows("It's a draw!"));
    tap("toStartMenu");
    EXPECT_EQ(world().sceneName(), scenes::kStart);
}

TEST_F(TwoPlayerTest, EachSideComesBackShieldedWithItsNextWeaponAndLeavesNothingBehind) {
    const auto& weapons = WeaponPref::weapons();
    // With weapon 2 active, the left side carries 2, then 5, then 0, then 2 again. Weapon 9 is
    // owned too but must never turn up in a duel.
    for (const int owned : {2, 5, 9}) weapons[owned].buy(true);
    weapons[2].setActive();
    begin();
    // The shield is for those who come back. The first fighter of a match has none.
    EXPECT_EQ(fighter(Left).shield(), nullptr);

    std::vector<int> carried;
    for (int life = 0; life < 4; ++life) {
        carried.push_back(fighter(Left).weaponID);
        fighter(Left).die();
        EXPECT_NE(fighter(Left).shield(), nullptr);
        game->wait(0.4f);
        snapshot("two-respawn");
        // Together with the 0.4 seconds before, the shield has had 3.9 seconds to run out.
        game->wait(3.5f);
        EXPECT_EQ(fighter(Left).shield(), nullptr);
        EXPECT_EQ(world().findNode("Sides")->childCount(), 4) << "the two templates and the two that stand";
    }
    EXPECT_THAT(carried, ElementsAre(2, 5, 0, 2));
    // The sides go through the weapons separately: after four deaths on the left, the first one on
    // the right still brings weapon 5.
    fighter(Right).die();
    EXPECT_EQ(fighter(Right).weaponID, 5);

    // An active weapon that is not allowed here is replaced by weapon 0 from the start.
    weapons[9].setActive();
    game->load(scenes::kTwoPlayer);
    EXPECT_EQ(fighter(Right).weaponID, 0);
}

TEST_F(TwoPlayerTest, TheBarrierAndTheWalkingComeByAClockThatThePauseHolds) {
    begin();
    const Node& barrier = *duel().barrierPanel;
    // Pausing for two minutes just before the barrier is due must not bring it on. Two seconds of
    // play after the resume are enough.
    waitTill(59);
    tap("pause");
    game->wait(120);
    snapshot("two-pause");
    tap("resume");
    EXPECT_FALSE(barrier.isActive());
    waitTill(61);
    EXPECT_TRUE(barrier.isActive());

    waitTill(89);
    EXPECT_EQ(walkingSpeed(Left), 0);
    // The death comes just before walking starts, so one side has a fresh fighter. That one must
    // walk at exactly 120, while the one that stayed may have a speed from 100 to 139.
    fighter(Right).die();
    waitTill(92);
    EXPECT_THAT(walkingSpeed(Left), testing::AllOf(testing::Ge(100), testing::Le(139)));
    EXPECT_EQ(walkingSpeed(Right), 120);
    waitTill(123);
    EXPECT_EQ(barrier.child("Logs").rotation(), 0);
    EXPECT_FALSE(isOver());
}

}  // namespace
