/*
 * Checks rewarded videos, the main-thread queue, the leaderboard and the store links through
 * GlobalFunction, with fakes standing in for the video and game services. In the video tests,
 * callbacks made by note write to one journal, heard, which a test compares after running frames.
 * Nothing may arrive during a request or a fake's action itself; the answers appear once frames
 * run. The leaderboard test needs no such journal, because its fake records the calls it receives.
 */
#include <thread>

#include "core/services/GameServices.h"
#include "core/services/GlobalFunction.h"
#include "core/services/ServiceControl.h"
#include "core/services/ServiceSettings.h"
#include "core/util/ExecuteOnMainThreadController.h"
#include "engine/platform/Device.h"
#include "support/EngineTest.h"
#include "support/FakeVideoService.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VideoTest : public EngineTest {
protected:
    /// A callback that notes that it ran, on the main thread.
    std::function<void()> note(std::string what) {
        return [this, what] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard.push_back(what);
        };
    }
    void request(const Object& owner, const std::string& name) {
        // The name is copied into the callback because the answer comes after this function has
        // returned. The note is built and run on the spot, so its thread check covers the answer
        // too.
        GlobalFunction::itemVideoRewardAds(owner, note(name + " started"), [=, this](bool success) {
            note(name + (success ? " paid" : " refused"))();
        });
    }
    std::vector<std::string> heardInNextFrame() {
        // An entry at this point would mean that a callback ran straight from the request or the
        // fake instead of waiting for a frame. The exchange below empties the journal, so the next
        // call can make the same check.
        EXPECT_THAT(heard, IsEmpty());
        frames();
        return std::exchange(heard, {});
    }

    FakeVideoService videos;
    Node& shop = world().addNode("Shop");
    std::vector<std::string> heard;
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(VideoTest, PaysWhenWatchedAndNotWhenClosed) {
    frames();
    request(shop, "first");
    EXPECT_THAT(heardInNextFrame(), ElementsAre("first started"));
    videos.close();
    // Closing pays nothing and reports no refusal either, or "first refused" would be here.
    EXPECT_THAT(heardInNextFrame(), IsEmpty());

    request(shop, "second");
    videos.watch();
    EXPECT_THAT(heardInNextFrame(), ElementsAre("second started", "second paid"));
    EXPECT_THAT(heardInNextFrame(), IsEmpty());
}

TEST_F(VideoTest, WithNoneLoadedARequestOnlyAsksForALoad) {
    videos.loadsFail = true;
    frames();
    request(shop, "item");
    EXPECT_THAT(heardInNextFrame(), IsEmpty());
    // One load was asked for before the request and one by it.
    EXPECT_EQ(videos.loads, 2);
    EXPECT_EQ(videos.shown, 0);

    // Unlike the item request above, which stays silent, this one answers at once that it failed.
    GlobalFunction::saveMeRequest(shop, note("saved"), note("failed"));
    EXPECT_THAT(heardInNextFrame(), ElementsAre("failed"));
}

TEST_F(VideoTest, AnswersGoToTheLatestRequest) {
    frames();
    request(shop, "replaced");
    EXPECT_THAT(heardInNextFrame(), ElementsAre("replaced started"));
    GlobalFunction::saveMeRequest(shop, note("saved"), note("failed"));
    videos.loadsFail = true;
    videos.watch();
    // The replaced request hears no more. The latest one hears its success and then, with loads
    // failing, its failure callback as well, so the two do not exclude each other.
    EXPECT_THAT(heardInNextFrame(), ElementsAre("saved", "failed"));
}

TEST_F(VideoTest, AScreenThatIsGoneHearsNothing) {
    frames();
    GlobalFunction::saveMeRequest(shop, note("saved"), note("failed"));
    // With a living owner, the same video and failed load give "saved" and "failed", as in the
    // test above.
    shop.destroy();
    frames();
    videos.loadsFail = true;
    videos.watch();
    EXPECT_THAT(heardInNextFrame(), IsEmpty());
}

TEST_F(VideoTest, ASceneLoadedAgainKeepsOneOfEachService) {
    world().addScene("Start", [](Node& root) {
        root.addChild("Ads").add<ShowAds>();
        root.addChild("Games").add<ServiceControl>();
    });
    for (int visit = 0; visit < 2; ++visit) {
        world().loadScene("Start");
        frames(2);
    }
    EXPECT_EQ(world().findAll<ShowAds>().size(), 1u);
    EXPECT_EQ(world().findAll<ServiceControl>().size(), 1u);

    GlobalFunction::itemVideoRewardAds(world().root(), note("paid"));
    videos.watch();
    // A single entry shows that one service answered, although the scene that creates it was
    // loaded twice.
    EXPECT_THAT(heardInNextFrame(), ElementsAre("paid"));
}

TEST_F(VideoTest, TheExecutorRunsWhatAnyThreadPostsInOrderAndSurvivesAnError) {
    ExecuteOnMainThreadController::Init();
    ExecuteOnMainThreadController::Init();
    EXPECT_EQ(world().findAll<ExecuteOnMainThreadController>().size(), 1u);

    auto& queue = GlobalFunction::ExecuteOnMainThread;
    std::thread([&] {
        // A task that posts another must not block the queue or disturb its order: the inner one
        // goes behind everything already waiting, so it is heard last.
        queue.post([&] { queue.post(note("posted meanwhile")); });
        queue.post([] { throw std::runtime_error("broken"); });
        // An empty function is passed over; it adds no second fault to the one expected below.
        queue.post(nullptr);
        queue.post(note("after the error"));
    }).join();
    EXPECT_THAT(heardInNextFrame(), ElementsAre("after the error", "posted meanwhile"));
    EXPECT_THAT(takeFaults(), ElementsAre(testing::HasSubstr("broken")));
}

// Answers inside the call, with no delay. Signing in succeeds only when it is interactive and
// playerAgrees is set; any other attempt leaves the player signed out, even one who was signed in.
struct FakeGameServices : GameServices {
    void initialize() override {}
    void signIn(SignIn how, Result onResult) override {
        signedIn = how == SignIn::Interactive && playerAgrees;
        onResult(signedIn);
    }
    bool isSignedIn() const override { return broken ? throw std::runtime_error("broken") : signedIn; }
    void signOut() override { signedIn = false; }
    void showLeaderboard(const std::string& id) override { calls.push_back("show " + id); }
    void reportScore(const std::string& id, std::int64_t score, Result) override {
        calls.push_back(fmt::format("{} to {}", score, id));
    }

    bool playerAgrees = false;
    bool signedIn = false;
    bool broken = false;
    std::vector<std::string> calls;
};

using ServicesTest = EngineTest;

TEST_F(ServicesTest, TheLeaderboardNeedsASignInAndItsErrorsAreSwallowed) {
    // The object is handed to no call: it takes effect by existing, so it has to live until the
    // test ends.
    const ServiceSettings settings({.leaderboardId = "best"});
    FakeGameServices games;
    world().addNode("Games").add<ServiceControl>();
    frames();

    GlobalFunction::NewHighScore(3);
    GlobalFunction::Rank();
    EXPECT_THAT(games.calls, IsEmpty());

    games.playerAgrees = true;
    // This one call signs in and then shows the board, which is why the score of 4 is reported
    // while the earlier 3 was not.
    GlobalFunction::Rank();
    GlobalFunction::NewHighScore(4);
    // From here isSignedIn throws. Neither call may let that out or reach the board, so the record
    // stays at two entries.
    games.broken = true;
    GlobalFunction::Rank();
    GlobalFunction::NewHighScore(5);
    EXPECT_THAT(games.calls, ElementsAre("show best", "4 to best"));
}

TEST_F(ServicesTest, OnlyAStorePageThatIsSetOpens) {
    const ServiceSettings settings({.ratePage = "https://example.org/rate"});
    // Its page was left unset, so no address is opened, not even an empty one.
    GlobalFunction::moreGameButton();
    GlobalFunction::rateButton();
    EXPECT_THAT(device().openedUrls(), ElementsAre("https://example.org/rate"));
}

}  // namespace
