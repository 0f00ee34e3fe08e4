/*
 * Plays matches between virtual clients and checks who is paired, what each side hears of the
 * other and when a result comes. A test pairs players, sends reports through them and advances the
 * network to just before and just after a deadline. Results are held back until the 3 s
 * introduction is over, so even a match decided at once needs that much time to pass.
 */
#include "server/support/ServerFixture.h"

namespace server {
namespace {

class MatchTest : public ServerFixture {
protected:
    TestPlayer& ann = enter("Ann");
    TestPlayer& bob = enter("Bob");
};

TEST_F(MatchTest, SearchersOfOneModeArePairedAsTheyCome) {
    TestPlayer& cat = enter("Cat");
    TestPlayer& dan = enter("Dan");
    dan.search(MatchType::Countdown);
    dan.cancelSearch();
    ann.search(MatchType::Countdown);
    ann.search(MatchType::Countdown);
    bob.search(MatchType::Survival);
    EXPECT_THAT(news(ann), IsEmpty());

    cat.search(MatchType::Countdown);
    // Dan had cancelled, so Cat was paired with Ann although he searched first; now he waits
    // alone.
    dan.search(MatchType::Countdown);
    EXPECT_THAT(news(ann), ElementsAre("found VN Cat 1 2 3 4"));
    EXPECT_THAT(news(cat), ElementsAre("found VN Ann 1 2 3 4"));
    EXPECT_THAT(news(bob), IsEmpty());
    EXPECT_THAT(news(dan), IsEmpty());

    TestPlayer& eve = start("Eve");
    EXPECT_THAT(news(eve), ElementsAre("login", "ranking"));
    // Players in a match count too: Bob for Survival, and Ann, Cat and Dan for Countdown.
    EXPECT_EQ(eve.client.survalmodenumberonline, 1);
    EXPECT_EQ(eve.client.timesmodenumberonline, 3);
}

TEST_F(MatchTest, ACountdownRelaysReportsAndEndsOnTime) {
    pair(ann, bob, MatchType::Countdown);
    ann.client.center.callputscore(ann.device, 2, 1);
    ann.client.center.callusingitem(ann.device, 3, 0.5);
    ann.die();
    ann.score(3);
    // The 63 letters and the emoji make 64 code points; the rest is cut, without splitting the
    // emoji's bytes.
    ann.say(std::string(63, 'a') + "🏹 and much more");
    bob.score(1);
    EXPECT_THAT(news(bob), ElementsAre("score 2 1", "item 3 0.5", "hit 0 0", "score 3 0",
                                       "chat " + std::string(63, 'a') + "🏹"));
    EXPECT_THAT(news(ann, socketplugin::kMatchIntroduction + socketplugin::kCountdownLength - 100ms),
                ElementsAre("score 1 0"));

    EXPECT_THAT(news(ann, 100ms), ElementsAre("winner 'id-Ann' 3 1", "ranking"));
    EXPECT_THAT(news(bob), ElementsAre("winner '' 1 3", "ranking"));

    bob.score(9);
    EXPECT_THAT(news(bob, 1s), IsEmpty());
    EXPECT_THAT(news(ann), IsEmpty());
}

TEST_F(MatchTest, SurvivalGoesOnUntilTheOneStillInLeads) {
    pair(ann, bob, MatchType::Survival);
    ann.score(2);
    ann.die();
    // Ann is out, so this is not relayed and her 2 stands. Bob's 2 only draws level, and it takes
    // his 3 to end the match.
    ann.score(5);
    EXPECT_THAT(news(bob, 20s), ElementsAre("score 2 0", "hit 0 0"));
    bob.score(2);
    EXPECT_THAT(news(bob, 29s), IsEmpty());
    bob.score(3);
    EXPECT_THAT(news(bob, 100ms), ElementsAre("winner 'id-Bob' 3 2", "ranking"));
}

TEST_F(MatchTest, ThirtySecondsWithoutAKillPutASurvivalPlayerOut) {
    pair(ann, bob, MatchType::Survival);
    // 3 s of introduction and 30 s without a kill make 33 s, when both go out together.
    EXPECT_THAT(news(ann, 32900ms), IsEmpty());
    EXPECT_THAT(news(ann, 100ms), ElementsAre("draw 0 0", "ranking"));

    pair(ann, bob, MatchType::Survival);
    // This kill at 0 s keeps Ann in until 33 s at the latest, so her 6 at 40 s comes too late.
    // Bob's kill at 20 s lasts until 50 s, when the match ends 5 to 1 for her.
    ann.score(5);
    network.advance(20s);
    bob.score(1);
    network.advance(20s);
    ann.score(6);
    EXPECT_THAT(news(bob, 10s), ElementsAre("score 5 0", "winner '' 1 5", "ranking"));
}

TEST_F(MatchTest, AKillThatArrivesAfterTheDeathItPrecededStillCounts) {
    pair(ann, bob, MatchType::Survival);
    losesFromClient = everything;
    ann.score(1);
    network.settle();
    losesFromClient = nothing;
    // The death arrives first and the resent kill after it, but before the introduction ends and
    // the result is given.
    ann.die();
    bob.die();
    EXPECT_THAT(news(ann, 3s), ElementsAre("hit 0 0", "winner 'id-Ann' 1 0", "ranking"));
}

TEST_F(MatchTest, LeavingForfeitsButNoResultComesDuringTheIntroduction) {
    // The second game started as Bob comes last, because the rounds before it still play with the
    // first client.
    const std::function<void()> waysToLeave[] = {
        [this] { bob.logout(); },
        [this] { bob.search(MatchType::Survival); },
        [this] { start("Bob"); },
    };
    for (const auto& leave : waysToLeave) {
        pair(ann, bob, MatchType::Countdown);
        bob.score(4);
        leave();
        EXPECT_THAT(news(ann, 2900ms), testing::Not(testing::Contains(testing::StartsWith("winner"))));
        // Bob's 4 kills do not help him: leaving hands Ann the win with 0.
        EXPECT_THAT(news(ann, 100ms), ElementsAre(testing::StartsWith("winner 'id-Ann' 0"), "ranking"));
        EXPECT_THAT(news(bob), IsEmpty());
    }
}

TEST_F(MatchTest, NothingOfAnAbandonedMatchReachesTheNextOne) {
    TestPlayer& cat = enter("Cat");
    pair(ann, bob, MatchType::Countdown);
    // Ann's report does not reach the server, nor Bob's reach Ann, so both are still
    // unacknowledged when she joins Cat.
    losesFromClient = losesToClient = [](std::uint16_t port, ByteView) { return port == 1; };
    ann.score(7);
    bob.score(8);
    network.settle();
    losesFromClient = losesToClient = nothing;

    pair(ann, cat, MatchType::Countdown);
    EXPECT_THAT(news(ann, 5s), IsEmpty());
    EXPECT_THAT(news(cat), IsEmpty());
}

TEST_F(MatchTest, ASearchThatArrivesAfterItsCancellationIsVoid) {
    losesFromClient = everything;
    ann.search(MatchType::Survival);
    network.settle();
    losesFromClient = nothing;
    ann.cancelSearch();
    bob.search(MatchType::Survival);
    EXPECT_THAT(news(bob, 5s), IsEmpty());
}

}  // namespace
}  // namespace server
