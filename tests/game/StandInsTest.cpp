#include <set>

#include "app/standins/StandInVideos.h"
#include "content/kit/Kit.h"
#include "core/prefs/GamePref.h"
#include "core/scene/SceneManager.h"
#include "core/services/GlobalFunction.h"
#include "engine/storage/PreferenceStore.h"
#include "support/GameTest.h"

namespace {

constexpr int kReward = 100;

// A component because the video call takes one as its owner; the callback pays when the video has
// been watched.
struct Offers : Component {
    void watch() {
        GlobalFunction::itemVideoRewardAds(*this, [] { GamePref::addCoin(kReward); });
    }
};

// Passed as a function so that the same scene can be built again after a restart.
void buildOffers(Node& root) {
    Node& interface = kit::stage(root, kit::Scenery::Menu).interface;
    auto& offers = interface.add<Offers>();
    Node& buttons = kit::buttonRow(interface);
    kit::button(buttons, "watch", kit::Video, kit::raw("Watch"), "icon-video").wire(offers, &Offers::watch);
    kit::button(buttons, "rank", kit::Secondary, kit::raw("Rank")).wire(GlobalFunction::Rank);
}

class StandInsTest : public GameTest {
protected:
    StandInsTest() { loadTestScene(buildOffers); }

    std::int64_t earned() const { return GamePref::getCoin() - coinsAtStart_; }

private:
    // Set before the constructor's body loads the scene, so a purse that is not empty at the start
    // does not count as earned.
    std::int64_t coinsAtStart_ = GamePref::getCoin();
};

TEST_F(StandInsTest, AWatchedVideoPaysOnceAndAlwaysInTheSameFrame) {
    // A set merges equal counts, so the single matcher at the end also demands that all five
    // videos took the same number of frames.
    std::set<std::uint64_t> framesToReward;
    for (int video = 1; video <= 5; ++video) {
        tap("watch");
        const auto start = gameTime().frame();
        // With 1.2 s to go the label reads "2", since the seconds are rounded up.
        game->wait(StandInVideos::kSeconds - 1.2f);
        EXPECT_TRUE(shows("stands in for a video"));
        EXPECT_EQ(textAt("SecondsLeft"), "2");
        EXPECT_FALSE(canTap("watch"));
        if (video == 1) snapshot("video-placard");

        ASSERT_TRUE(waitUntil([&] { return earned() == video * kReward; }));
        framesToReward.insert(gameTime().frame() - start);
    }
    // Leaves time for a late second payment to show.
    game->wait(5);
    EXPECT_EQ(earned(), 5 * kReward);
    EXPECT_THAT(framesToReward, testing::ElementsAre(testing::AllOf(testing::Ge(179u), testing::Le(182u))));
}

TEST_F(StandInsTest, AVideoClosedAtTheLastMomentPaysNothing) {
    for (const bool byKey : {false, true}) {
        tap("watch");
        // A tenth of a second before the reward; the wait after closing runs past the moment it
        // was due.
        game->wait(StandInVideos::kSeconds - 0.1f);
        byKey ? game->key(Key::Escape) : game->tap("close");
        game->wait(1);
        EXPECT_TRUE(canTap("watch"));
        EXPECT_EQ(earned(), 0);
    }
}

TEST_F(StandInsTest, AVideoPausesTheGameAndRestoresTheTimeScaleItFound) {
    // Includes a game that was already paused: at 0 it has to stay paused when the video ends.
    for (const float found : {1.f, 0.f, 0.5f}) {
        for (const bool closed : {false, true}) {
            gameTime().scale = found;
            tap("watch");
            // Game time must stand still during the video, whatever the scale was before.
            const double pausedAt = gameTime().now();
            game->wait(1);
            EXPECT_EQ(gameTime().now(), pausedAt);
            if (closed) tap("close");
            ASSERT_TRUE(waitUntil([&] { return canTap("watch"); }));
            EXPECT_EQ(gameTime().scale, found);
        }
    }
}

TEST_F(StandInsTest, AChangeOfSceneEndsTheVideoUnpaidAndLeavesTimeRunning) {
    // A finished video would restore this 0, but the new scene has to start with time running at
    // 1.
    gameTime().scale = 0;
    tap("watch");
    SceneManager::freeMemory();
    game->load("Test");
    // Gives the interrupted video time to pay, which it must not do.
    game->wait(5);
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_EQ(earned(), 0);

    tap("watch");
    EXPECT_TRUE(waitUntil([&] { return earned() == kReward; }));
}

TEST_F(StandInsTest, TheLeaderboardListsTheBestScoresOfTheProfile) {
    // An entry that cannot be read as scores counts as an empty list.
    prefs().setString("Leaderboard", "not a score");
    tap("rank");
    game->wait(1);
    EXPECT_TRUE(shows("No scores yet"));
    snapshot("leaderboard-empty");

    // Twelve scores for ten places: the tenth is 3, while 2 and 1 drop out.
    for (const int score : {3, 128, 1, 17, 9, 42, 5, 6, 7, 8, 11, 2}) GlobalFunction::NewHighScore(score);
    // Makes the list come from what was stored.
    restart();
    loadTestScene(buildOffers);
    tap("rank");
    game->wait(1);
    snapshot("leaderboard");
    EXPECT_FALSE(shows("No scores yet"));
    EXPECT_EQ(textAt("Rank1/Card/Score"), "128");
    EXPECT_EQ(textAt("Rank2/Card/Score"), "42");
    EXPECT_EQ(textAt("Rank2/Card/Day"), "15/06/2026");
    EXPECT_EQ(world().findNode("Rank10")->child("Card/Score").get<Text>().text, "3");
    EXPECT_EQ(world().findNode("Rank11"), nullptr);

    tap("close");
    EXPECT_TRUE(waitUntil([&] { return canTap("rank"); }));
}

}  // namespace
