/*
 * Plays through the achievements popup as a player would, from the highlighted button to the
 * claimed reward, and checks the background music at the start. The popup's fixture builds a small
 * menu scene with wallet counters and the opening button; progress is fed straight into the shared
 * achievement list. Tests then tap, wait for the animations and read the rows' texts, and use
 * restart to see what is kept.
 */
#include "content/kit/Kit.h"
#include "content/popups/AchievementPopup.h"
#include "core/achievements/AchievementItemController.h"
#include "core/achievements/ArchievementController.h"
#include "core/prefs/GamePref.h"
#include "core/scene/BackgroundAudioController.h"
#include "support/GameTest.h"
#include "support/MockMenus.h"

namespace {

class AchievementPopup : public GameTest {
protected:
    AchievementPopup() { enterScene(); }

    void enterScene() {
        loadTestScene([](Node& root) {
            Node& sheet = kit::stage(root, kit::Scenery::Menu).interface;
            kit::walletCounters(sheet, kit::CounterUse::Shows);
            opensAchievements(kit::iconButton(sheet, "showAchievement", kit::Secondary, "icon-trophy"));
        });
    }

    void open() {
        tap("showAchievement");
        game->wait(1.5f);
    }

    // Needs a scene that holds the button, as the result of the search is used unchecked.
    static bool isHighlighted() { return world().findNode("showAchievement")->child("HighLight").isActive(); }
    static ArchievementController& popup() { return *ArchievementController::getAvailableAchievementPopup(); }

    /// What the row with these words shows as its count; empty when no such row is in the list.
    static std::string countOf(const std::string& description) {
        for (const auto* row : world().findAll<AchievementItemController>()) {
            // Descriptions are compared as set, markup included, while the count is returned as it
            // shows.
            if (row->node().child("Description").get<Text>().text != description) continue;
            return row->node().child("Count").get<Text>().plainText();
        }
        return {};
    }

    ArchievementList& list = ArchievementList::instance();
};

using Music = GameTest;

}  // namespace

TEST_F(AchievementPopup, ADailyGoalIsEarnedPaidOnceAndBackTheNextDay) {
    EXPECT_FALSE(isHighlighted());
    // One short of the goal, so there is progress to show but nothing to claim.
    list.addKillEnemyArchievement(49);
    list.addHeadshotArchievement(12);
    open();
    EXPECT_EQ(countOf("Defeat 50 archers"), "49/50");
    EXPECT_EQ(countOf("Defeat 150 archers"), "");
    EXPECT_FALSE(canTap("Claim"));

    // Makes 60 in all. The row shows no more than 50/50, but the surplus is kept and counts
    // towards the next goal, which appears as 60/150 after the claim.
    list.addKillEnemyArchievement(11);
    enterScene();
    EXPECT_TRUE(isHighlighted());
    snapshot("achievement-button");
    open();
    EXPECT_EQ(countOf("Defeat 50 archers"), "50/50");
    snapshot("achievements");

    // The spot is remembered because the second press must land there whether or not the button
    // still exists. No time passes between the two, yet the reward may be paid only once.
    const Vec2 claim = game->findButton("Claim").value().touchPoint;
    for (int taps = 0; taps < 2; ++taps) {
        game->press(claim);
        game->release(claim);
    }
    game->wait(1.5f);
    EXPECT_EQ(GamePref::getCoin(), 1000);
    EXPECT_EQ(textAt("Achievement/Coins/Number"), "1000");
    EXPECT_THAT(audio().played(), testing::Contains("achievement").Times(1));
    EXPECT_EQ(countOf("Defeat 50 archers"), "");
    EXPECT_EQ(countOf("Defeat 150 archers"), "60/150");
    EXPECT_FALSE(isHighlighted());

    restart();
    enterScene();
    open();
    EXPECT_EQ(countOf("Defeat 50 archers"), "");

    // The restart before this kept the goal claimed on the same day; only the new date brings it
    // back, with its count at 0.
    options.clockStart += std::chrono::days(1);
    restart();
    enterScene();
    open();
    EXPECT_EQ(countOf("Defeat 50 archers"), "0/50");
    tap("close");
    list.addKillEnemyArchievement(50);
    open();
    tap("Claim");
    // The 1000 from before plus 500 for the goal earned anew.
    EXPECT_EQ(GamePref::getCoin(), 1500);
}

TEST_F(AchievementPopup, ScrollsToATopRankWhichGivesAChestAndStaysInTheList) {
    settings.windowSize = {1024, 768};
    restart();
    enterScene();
    MockMenus menus;
    // Opening, scrolling to the row and claiming must all work while game time stands still.
    gameTime().scale = 0;
    list.setOnlineTopAchievement(1);
    EXPECT_TRUE(isHighlighted());

    open();
    ASSERT_TRUE(canTap("Claim")) << "its row starts far below the view";
    EXPECT_EQ(countOf("End a day at rank 2 online"), "1/1");
    snapshot("achievements-top-rank");

    // The expectation has to be set before the tap that causes the call.
    EXPECT_CALL(menus, openChest(1));
    tap("Claim");
    EXPECT_EQ(GamePref::getCoin(), 20500);
    // The row stays and now asks for a second time, so the one top rank no longer suffices.
    EXPECT_EQ(countOf("End a day at rank 2 online"), "1/2");
    EXPECT_FALSE(canTap("Claim"));
}

TEST_F(AchievementPopup, ReopensAsItWasLeftWhenNothingIsWaiting) {
    open();
    // Held across the closing, to show that the same popup is opened again and not a new one.
    const Ref<ArchievementController> first = popup();
    EXPECT_NEAR(first->ScrollRect->normalizedPosition(), 1, 1e-3);
    first->ScrollRect->setNormalizedPosition(0);
    game->frame();
    snapshot("achievements-end");

    game->key(Key::Escape);
    // Closing takes a while, and opening again before the node is inactive would not test a
    // reopening.
    ASSERT_TRUE(waitUntil([&] { return !first->node().isActive(); }));
    open();
    EXPECT_EQ(world().find<ArchievementController>(), first.get());
    EXPECT_NEAR(first->ScrollRect->normalizedPosition(), 0, 1e-3);
}

TEST_F(Music, BothTunesLoopAndOnlyTheMenusIsHeardAtFirst) {
    const Ref<BackgroundAudioController> music = BackgroundAudioController::i();
    loadTestScene([](Node&) {});
    // Long enough that a tune which ended within this time without looping would no longer be
    // playing.
    game->wait(35);

    EXPECT_TRUE(music->musicSource->isPlaying() && music->gameplaySource->isPlaying());
    EXPECT_EQ(music->musicSource->volume, 1);
    // The second tune runs along silently: it is playing, but at no volume.
    EXPECT_EQ(music->gameplaySource->volume, 0);
}
