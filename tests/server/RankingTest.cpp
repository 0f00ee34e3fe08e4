/*
 * Checks how wins become coins, how the day's ranking is shown, and how it passes midnight,
 * restarts and a damaged file. win() earns a player coins by letting the shared loser forfeit; the
 * payout is 1.9 times the winner's stake, so 1000 brings 1900. Places count from 0. The data
 * folder outlives restartServer(), which is how a new server finds the old ranking.
 */
#include <fstream>
#include <span>

#include "server/support/ServerFixture.h"

namespace server {
namespace {

using socketplugin::Ranking;
using socketplugin::Rankings;

class RankingTest : public ServerFixture {
protected:
    // The logout forfeits, but the result waits for the 3 s introduction. Taking the news here
    // leaves the caller an empty record.
    TestPlayer& win(TestPlayer& winner, std::int64_t stake) {
        pair(winner, loser, MatchType::Survival, stake);
        loser.logout();
        news(winner, 3s);
        return winner;
    }

    // Moves the date alone; the server gets to act on it in a later tick, so network time has to
    // pass as well.
    void passMidnight(int nights = 1) { clock.date += std::chrono::days(nights); }

    TestPlayer& loser = enter("Loser");
};

TEST_F(RankingTest, ShowsTheTopTwentyAndThePlayersOwnRow) {
    for (int i = 0; i < 22; ++i) win(enter("P" + std::to_string(i)), 1000);
    const Rankings last = enter("P21").client.rankings();
    ASSERT_EQ(last.liranking.size(), 21u);
    // Equal scores keep the order in which they were earned, so P19 closes the twenty. P20 is left
    // out, and P21's own row follows with its place, 21.
    EXPECT_EQ(last.liranking[19], Ranking(19, "P19", "VN", 1900));
    EXPECT_EQ(last.liranking[20], Ranking(21, "P21", "VN", 1900));
    EXPECT_EQ(last.yourindexranking, 21);

    TestPlayer& climber = enter("P21");
    climber.client.center.changename(std::string(31, 'a') + "Жизнь", climber.device);
    // Not through pair(), which would expect the old name. 12345 times 1.9 is 23455.5, and the
    // half coin is dropped.
    climber.search(MatchType::Survival, 12345);
    loser.search(MatchType::Survival);
    loser.logout();
    network.advance(3s);
    const Rankings first = climber.client.rankings();
    ASSERT_EQ(first.liranking.size(), 20u);
    EXPECT_EQ(first.liranking[0], Ranking(0, std::string(31, 'a') + "Ж", "VN", 1900 + 23455));
    EXPECT_EQ(first.yourindexranking, 0);

    EXPECT_EQ(enter("New").client.rankings().liranking.back(), Ranking(22, "New", "VN", 0));
}

TEST_F(RankingTest, ANameTooLongIsCutOnArrivalSoThatTheRankingStillReachesEveryone) {
    constexpr std::size_t kLongestName = 32;
    for (const char* name : {"Ann", "Bob"}) {
        TestPlayer& winner = enter(name);
        // Both the name and the country code are too long; the rows below must show them cut to 32
        // characters and to VN.
        winner.client.center.calllogin(&winner.heard, winner.device, std::string(5000, 'n'), 0, 0, 0, 0,
                                       "VNM");
        winner.search(MatchType::Survival);
        loser.search(MatchType::Survival);
        loser.logout();
        news(winner, 3s);
    }

    TestPlayer& carl = start("Carl");
    EXPECT_THAT(news(carl), testing::Contains("ranking")) << "no ranking at login";
    const std::vector<Ranking> rows = carl.client.rankings().liranking;
    ASSERT_GE(rows.size(), 3u) << "the day's ranking did not reach a player";
    for (const Ranking& row : std::span(rows).first(2)) {
        EXPECT_EQ(row.name.size(), kLongestName)
            << "the server kept a name of " << row.name.size() << " characters";
        EXPECT_EQ(row.countrycode, "VN");
    }
}

TEST_F(RankingTest, AbsurdStakesNeitherOverflowNorTakeCoinsAway) {
    // 1.9 times this stake does not fit into 64 bits. The negative stake further down must leave
    // the coins as they are.
    TestPlayer& ann = win(enter("Ann"), INT64_MAX);
    const std::int64_t coins = ann.client.rankings().liranking.at(0).score;
    EXPECT_GT(coins, 0);
    EXPECT_EQ(win(ann, INT64_MIN).client.rankings().liranking.at(0).score, coins);
}

TEST_F(RankingTest, AtMidnightTheTopFiveBecomeYesterdaysAndAreToldOnce) {
    // With 1900 each in order of winning, and 9500 for Best, places 0 to 4 go to Best, P0, P1, P2
    // and P3. P4 comes sixth and gets no reward.
    for (int i = 0; i < 5; ++i) win(enter("P" + std::to_string(i)), 1000).logout();
    TestPlayer& best = win(enter("Best"), 5000);
    passMidnight();
    EXPECT_THAT(news(best, 2s), ElementsAre("ranking", "rewarded 0"));
    const Rankings rankings = best.client.rankings();
    EXPECT_EQ(rankings.historyranking[0], Ranking(0, "Best", "VN", 9500));
    EXPECT_EQ(rankings.historyranking[4], Ranking(4, "P3", "VN", 1900));
    EXPECT_THAT(rankings.liranking, ElementsAre(Ranking(0, "Best", "VN", 0)));

    restartServer();
    EXPECT_THAT(news(start("P3")), ElementsAre("login", "ranking", "rewarded 4"));
    restartServer();
    for (const char* name : {"Best", "P3", "P4"}) {
        TestPlayer& player = start(name);
        EXPECT_THAT(news(player), ElementsAre("login", "ranking")) << name;
        EXPECT_EQ(player.client.rankings().historyranking, rankings.historyranking);
    }
}

TEST_F(RankingTest, ARewardWaitsUntilItIsAcknowledged) {
    // The client is shut down, so nobody is there to acknowledge the reward when the day changes.
    win(enter("Ann"), 1000).client.session.shutdown();
    passMidnight(3);
    network.advance(1min);
    TestPlayer& ann = start("Ann");
    EXPECT_THAT(news(ann), ElementsAre("login", "ranking", "rewarded 0"));
    EXPECT_FALSE(ann.client.rankings().historyranking[0]) << "that win was not yesterday's";
}

TEST_F(RankingTest, IsSavedWithoutDeviceIdsAndABrokenFileIsKeptAside) {
    win(enter("Ann"), 1000);
    const auto file = data.path() / "ranking.json";
    std::string saved;
    std::getline(std::ifstream(file), saved);
    EXPECT_THAT(saved, testing::HasSubstr("Ann"));
    EXPECT_THAT(saved, testing::Not(testing::HasSubstr("id-Ann")));

    restartServer();
    // Ann gets her coins back after the restart although the file lacks her device id.
    EXPECT_THAT(enter("Ann").client.rankings().liranking, ElementsAre(Ranking(0, "Ann", "VN", 1900)));

    // The temporary stream closes at the end of this statement, so the halved file is written out
    // before the next server reads it.
    std::ofstream(file) << saved.substr(0, saved.size() / 2);
    restartServer();
    EXPECT_THAT(enter("Ann").client.rankings().liranking, ElementsAre(Ranking(0, "Ann", "VN", 0)));
    EXPECT_TRUE(exists(data.path() / "ranking.json.unreadable"));
}

}  // namespace
}  // namespace server
