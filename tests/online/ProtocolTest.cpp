/*
 * Drives the game's online layer from both ends: a test calls the game's functions, reads the
 * commands that reach the server, pushes answers and checks what the handlers and the coins show.
 * The fixtures add what each area needs: SearchTest registers the scenes a search passes through,
 * and MatchFacadeTest sets up a pairing and records what a match reports. Many tests repeat a
 * release, an exit or an answer on purpose, because the second one must change nothing.
 */
#include "core/achievements/ArchievementInterface.h"
#include "core/prefs/GamePref.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "online/ProtocolFixture.h"
#include "online/lobby/LoadInitializedValue.h"
#include "online/lobby/OnlineConnectionCheckController.h"
#include "online/lobby/OnlineGameplayReconnectController.h"
#include "online/protocol/FOnChat.h"
#include "online/protocol/FOnTopPlayer.h"
#include "online/protocol/MatchFacade.h"
#include "online/social/FOnUserPref.h"
#include "online/social/OnlineAchievementListener.h"

namespace {

using namespace socketplugin::myIO;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using Login = OnlineCommunicateLoginController;
using Money = OnlineLoadingCommunicate;
using Result = OnlineCommunicateGameplayController::GameOverInformation;
using Outcome = OnlineCommunicateGameplayController::GameOverType;

// Typed as std::uint8_t because push hands each field to compose with its own type, and a bare 0
// would arrive there as an int.
constexpr std::uint8_t kNo = 0;
constexpr std::uint8_t kYes = 1;

class ProtocolTest : public ProtocolFixture {};

TEST_F(ProtocolTest, ALoginIsHeardUntilReleasedOrOrphanedAndOnlyThenCanBeLoggedOut) {
    Node& owner = world().addNode("Owner");
    int answers = 0;
    Release kept;
    Release released;
    FOnLogin::Login(
        &owner, {}, [&](auto) { ++answers; }, kept);
    FOnLogin::Login(
        &owner, {}, [&](auto) { FAIL(); }, released);
    released();
    released();
    // `kept` still listens, so this must send no Logout: the check below finds the two logins and
    // nothing else.
    Login::i().LogOut();
    EXPECT_THAT(takeCommands(), ElementsAre(ClientCommand::Login, ClientCommand::Login));

    push(ServerCommand::OnlineNumber, 0, 0);
    // Destroying the owner ends the login that was never released. The second OnlineNumber goes
    // unheard, and `answers` stays at 1.
    owner.destroy();
    frames();
    push(ServerCommand::OnlineNumber, 0, 0);
    EXPECT_EQ(answers, 1);

    // Nobody listens any more, so the first call logs out, and the second sends nothing.
    Login::i().LogOut();
    Login::i().LogOut();
    EXPECT_THAT(takeCommands(), ElementsAre(ClientCommand::Logout));
}

TEST_F(ProtocolTest, TheWatchReportsTwentySilentSecondsOnceEvenWhileTimeIsStopped) {
    resources().addTemplate("Reconnect Popup",
                            [](Node& root) { root.add<OnlineGameplayReconnectController>(); });
    world().addNode("Canvas").add<Canvas>(0);
    int reports = 0;
    world().addNode("Watch").add<OnlineConnectionCheckController>().OnDisconnected.add([&] { ++reports; });
    // With the scale at 0 game time stands still, so the watch has to count real time.
    gameTime().scale = 0;

    wait(15);
    // The reply starts the count again. The next check comes 34.9 seconds after the start but only
    // 19.9 after the reply, and the one after it at 21.1 seconds of silence.
    push(ServerCommand::KeepaliveReply);
    wait(19.9f);
    EXPECT_TRUE(Login::IsConnecting());
    EXPECT_EQ(reports, 0);
    wait(1.2f);
    EXPECT_EQ(reports, 1);
    wait(3);
    EXPECT_EQ(world().findAll<OnlineGameplayReconnectController>().size(), 1);
}

TEST_F(ProtocolTest, ARewardedRankCountsOnceHoweverManyScenesBroughtAListener) {
    world().addScene("Lobby",
                     [](Node& root) { root.addChild("A").addChild("B").add<OnlineAchievementListener>(); });
    // Each visit loads the scene again, and with it another listener, yet one message may add only
    // 1.
    for (int visit = 0; visit < 2; ++visit) {
        world().loadScene("Lobby");
        frames(2);
    }
    push(ServerCommand::RewardedRank, std::uint8_t{2});
    // A rank of 200 must not add to this achievement.
    push(ServerCommand::RewardedRank, std::uint8_t{200});
    EXPECT_EQ(ArchievementInterface::load("OnlineTopAchievement3")->pref().getValue(), 1);
}

TEST_F(ProtocolTest, TheRankingIsAwaitedOnlyUntilOneHasArrivedAndKeepsLargeScores) {
    constexpr std::int64_t kFortune = 5'000'000'000;
    std::vector<FOnTopPlayer::PlayerList> lists;
    const auto keep = [&](const auto& list) { lists.push_back(list); };
    Release release;
    // With no list stored the call returns nothing, and `keep` is called when the ranking arrives.
    EXPECT_EQ(FOnTopPlayer::requestTopPlayerInformation(&world().root(), keep, release), std::nullopt);
    EXPECT_THAT(lists, IsEmpty());

    // 40 is the player's rank and 2 the number of rows, each of rank, name, country and score.
    // Rank 40 is in the second row, so playerIndex becomes 1. The first score needs more than 32
    // bits.
    push(ServerCommand::Ranking, kNo, kNo, kNo, kNo, kNo, 40, 2, 0, "Ánh", "VN", kFortune, 40, "Me", "DE",
         std::int64_t{7});
    const FOnTopPlayer::PlayerList expected{1, {{0, "Ánh", kFortune, "VN"}, {40, "Me", 7, "DE"}}};
    EXPECT_THAT(lists, ElementsAre(expected));

    runOnce(release);
    FOnTopPlayer::setPlayerList(expected);
    // A stored list is returned at once and also passed to `keep`, which makes two. Nothing is
    // left to wait for, so `release` stays empty.
    EXPECT_EQ(FOnTopPlayer::requestTopPlayerInformation(&world().root(), keep, release), expected);
    EXPECT_EQ(lists.size(), 2);
    EXPECT_FALSE(release);
}

class SearchTest : public ProtocolFixture {
protected:
    SearchTest() {
        world().addScene(scenes::kLobby, [](Node&) {});
        world().addScene(scenes::kLoading, [](Node& root) { root.addChild("Search").add<Money>(); });
        for (const char* match : {scenes::kCountdown, scenes::kSurvival}) {
            world().addScene(match, [](Node& root) { root.addChild("Guard").add<LoadInitializedValue>(); });
        }
    }

    // Mode and stake are static and must be set before the loading scene brings in the component
    // that searches.
    void search(MatchType mode, std::int64_t stake) {
        Money::mode = mode;
        Money::betCoin = stake;
        OnlineSceneManager::loadLoading();
        frames(2);
    }
    void pair() { push(ServerCommand::MatchFound, "FR", "Rival", 1, 2, 50, 3); }
};

TEST_F(SearchTest, APairingTakesTheStakeOnceAndAMatchPaysOnce) {
    GamePref::addCoin(1000);
    FOnUserPref::CountdownScore.setWin(3);
    FOnUserPref::SurvivalScore.setLose(1);
    search(MatchType::Countdown, 1000);
    // The join message carries the device id and then the win rate, read in that order. 3 wins in
    // one mode and 1 loss in the other give 75. The stake is not taken yet: 500 coins at the start
    // and 1000 added make 1500.
    auto join = takeRequests().at(0);
    EXPECT_EQ(readText(join), device().uniqueId());
    EXPECT_EQ(readInt(join), 75);
    EXPECT_EQ(GamePref::getCoin(), 1500);

    pair();
    pair();
    EXPECT_EQ(world().sceneName(), "Countdown");
    EXPECT_EQ(Money::pairedInformation->name, "Rival");
    EXPECT_EQ(GamePref::getCoin(), 500);
    // The pairing took 1000 and left 500. The reward is 95% of both stakes, 1900, which makes
    // 2400, and the refund after it adds nothing.
    Money::rewardCoin();
    Money::refundCoin();
    EXPECT_EQ(GamePref::getCoin(), 2400);

    search(MatchType::Survival, 7000);
    pair();
    EXPECT_EQ(world().sceneName(), "Survival");
    EXPECT_EQ(Money::betCoin, 2400) << "the stake falls to what the player still has";
    // The whole 2400 was staked, and a refund is taxed as well: 95% of it is 2280.
    Money::refundCoin();
    EXPECT_EQ(GamePref::getCoin(), 2280);
}

TEST_F(SearchTest, ASearchThatWasGivenUpOrReplacedIsLeftOnceAndTakesNothing) {
    search(MatchType::Countdown, 100);
    // The second search replaces the first, which has to leave its match before the new one joins.
    // Cancelling twice sends only one more LeaveMatch.
    search(MatchType::Countdown, 100);
    EXPECT_EQ(world().findAll<Money>().size(), 1);
    Money::i->cancelFind();
    Money::i->cancelFind();
    EXPECT_THAT(takeCommands(), ElementsAre(ClientCommand::JoinMatch, ClientCommand::LeaveMatch,
                                            ClientCommand::JoinMatch, ClientCommand::LeaveMatch));
    pair();
    EXPECT_EQ(GamePref::getCoin(), 500);

    // The late pairing was ignored, so the guard in the match scene finds no competitor and
    // returns to the lobby.
    OnlineSceneManager::loadSurvival();
    frames(2);
    EXPECT_EQ(world().sceneName(), "Select Play Mode") << "there is no match without a competitor";
}

class MatchFacadeTest : public ProtocolFixture {
protected:
    MatchFacadeTest() {
        Money::pairedInformation = {.pairedRealTime = gameTime().realNow(), .lagTime = 0.15};
    }

    std::vector<float> latencies;
    std::vector<std::string> heard;
    std::vector<Result> results;
    MatchFacade::Senders senders;
    // The handlers are given by position: start, score, hit, item and finish.
    const MatchFacade::Handlers handlers{
        [this](auto start) { latencies.push_back(start.latency); },
        [this](auto info) { heard.push_back(fmt::format("score {} {}", info.score, info.scoreID)); },
        [this](auto info) {
            heard.push_back(fmt::format("hit {} {}", info.currentHealth, info.healthChangeType));
        },
        [this](auto info) { heard.push_back(fmt::format("item {} {}", info.itemID, info.health)); },
        [this](auto finish) { results.push_back(finish.gameOverType); }};
};

TEST_F(MatchFacadeTest, TheStartIsLateByTheLagAndTheLoadingBeyondItsAllowance) {
    FOnCountdown::StartGame(&world().root(), handlers, senders);
    wait(1);
    FOnSurvival::StartGame(&world().root(), handlers, senders);
    // With no wait the lag of 0.15 stays within the allowance and gives 0. After one second, 1 +
    // 0.15 less an allowance of 0.2 gives 0.95. The last value is the lag alone.
    EXPECT_THAT(latencies, ElementsAre(0, FloatNear(0.95f, 0.001f), 0.15f));
}

TEST_F(MatchFacadeTest, ReportsGoBothWaysAndNothingIsHeardAfterTheExit) {
    FOnCountdown::StartGame(&world().root(), handlers, senders);
    FOnChat::Handler say;
    Release leaveRoom;
    FOnChat::StartRoom(
        &world().root(), [&](const auto& line) { heard.push_back(line.message); }, say, leaveRoom);

    // StartGame and StartRoom filled in these functions, and each call sends one command.
    senders.playerTotalScore({4, 1});
    senders.playerHealth({0.5f, 2});
    senders.playerItem({3, 1});
    say({"Hello"});
    EXPECT_THAT(takeCommands(), ElementsAre(ClientCommand::PutScore, ClientCommand::BeHit,
                                            ClientCommand::UsingItem, ClientCommand::Chat));

    // The first round is heard and then leaves both the match and the room. The second repeats
    // every message and both exits, and must add nothing.
    for (int round = 0; round < 2; ++round) {
        push(ServerCommand::EnemyScore, 7, kYes);
        push(ServerCommand::EnemyBeHit, 0.25, std::uint8_t{2});
        push(ServerCommand::EnemyItem, std::uint8_t{3}, 0.75);
        push(ServerCommand::Chat, "Hi");
        senders.playerExit();
        leaveRoom();
    }
    EXPECT_THAT(heard, ElementsAre("score 7 1", "hit 0.25 2", "item 3 0.75", "Hi"));
}

TEST_F(MatchFacadeTest, TheDeviceIdDecidesWhoWonAndAMatchHearsOneResult) {
    // Every match gets an UnavailableTable after its ending, which must not count as a second
    // result.
    const auto play = [&](ServerCommand ending, const auto&... fields) {
        FOnCountdown::StartGame(&world().root(), handlers, senders);
        push(ending, fields...);
        push(ServerCommand::UnavailableTable);
    };
    // With a winner the scores are sorted by device: 2, 9 with this device's id becomes a win by 9
    // to 2, and 9, 2 with another id a loss by 2 to 9. A draw keeps them as sent.
    play(ServerCommand::GameOver, kYes, device().uniqueId(), 2, 9);
    play(ServerCommand::GameOver, kYes, "", 9, 2);
    play(ServerCommand::GameOver, kNo, 2, 9);
    play(ServerCommand::UnavailableTable);
    EXPECT_THAT(results, ElementsAre(Result{Outcome::win, 9, 2}, Result{Outcome::lose, 2, 9},
                                     Result{Outcome::draw, 2, 9}, Result{Outcome::unavailabe, 0, 0}));
}

}  // namespace
