/*
 * Drives the online lobby from the name dialog to pairing, rankings, records and alerts. LobbyTest
 * plays against a running server, while LobbyAloneTest stops it and writes the state that a
 * connection and a login would have left behind, then loads the lobby scene on top of that.
 * Because much of this state is static or kept in preferences, it has to be set before the scene
 * that reads it. Ranks are counted from zero in the data and from one on the screen.
 */
#include <climits>

#include "core/prefs/GamePref.h"
#include "engine/storage/PreferenceStore.h"
#include "online/lobby/OnlineGameplayReconnectController.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineLoginUIController.h"
#include "online/lobby/ServerDisconnectedAlertController.h"
#include "online/protocol/FOnStatus.h"
#include "online/protocol/OnlineCommunicateLoginController.h"
#include "online/social/FOnUserPref.h"
#include "online/social/OnlineTopPlayerArranger.h"
#include "support/OnlineGameTest.h"

namespace {

using socketplugin::ShareNetWork;
using testing::Contains;
using testing::StartsWith;

class LobbyTest : public OnlineGameTest {};

TEST_F(LobbyTest, ANewPlayerPicksANameAModeAndAStakeAndIsPaired) {
    world().addScene(scenes::kLoading,
                     [](Node& root) { root.addChild("Search").add<OnlineLoadingCommunicate>(); });
    world().addScene(scenes::kCountdown, [](Node&) {});
    openLobby();
    ASSERT_TRUE(waitUntil([&] { return canTap("Name/Panel/Content/Buttons/OK"); }));
    game->wait(0.4f);
    // A space and an ideographic space, both blank. They are two characters, hence the two
    // backspaces further down.
    game->type(" \u3000");
    game->key(Key::Enter);
    EXPECT_TRUE(canTap("OK")) << "a blank name is not taken";
    game->key(Key::Backspace);
    game->key(Key::Backspace);
    // Sixteen characters are kept: 6 + 1 + 5 + 1 + 3 for the three words and the spaces between
    // them. The rest, " too long", is cut off.
    game->type("Nguyễn Жанна 弓箭手 too long");
    snapshot("lobby-name");
    tap("OK");
    ASSERT_TRUE(waitUntil([&] { return textAt("Own/Name") == "Nguyễn Жанна 弓箭手"; }));
    EXPECT_EQ(textAt("Countdown/Label/Foot/Value"), "Playing now: 0");

    tap("Survival");
    tap("backButton");
    tap("Countdown");
    // The balances stop one short of each stake. 500 at the start + 499 = 999 is too little for
    // 1000, and 4000 more make 4999, too little for 5000. The last coin makes exactly 5000, so the
    // balance is 0 after pairing.
    game->giveCoins(499);
    tap("singleButton");
    game->wait(0.4f);
    EXPECT_TRUE(shows("needs 1000 coins"));
    snapshot("lobby-short-of-coins");
    tap("OK");
    game->giveCoins(4000);
    tap("allinButton");
    game->wait(0.4f);
    EXPECT_TRUE(shows("needs 5000 coins"));
    tap("close");
    game->giveCoins(1);

    TestPlayer& rival = addRival("Rival");
    // The rival must look for the same match type, and is already searching when the player joins.
    rival.search(MatchType::Countdown);
    tap("allinButton");
    ASSERT_TRUE(waitUntil([&] { return world().sceneName() == scenes::kCountdown; }));
    EXPECT_EQ(OnlineLoadingCommunicate::betCoin, 5000);
    EXPECT_EQ(GamePref::getCoin(), 0);
    // Checks the other side of the pairing: the rival is told the player's country and the
    // shortened name.
    EXPECT_THAT(rival.heard.await(3), Contains(StartsWith("found VN Nguyễn Жанна 弓箭手")));
}

TEST_F(LobbyTest, TheGameServerTellsTheCountryWhateverProxyIsSet) {
    // Nothing is expected to listen on that port, so a request sent through the proxy would fail.
    // Clearing no_proxy makes sure that no exception for the local host hides this.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    EXPECT_TRUE(waitUntil([] { return FOnUsername::countryID() == "VN"; }));
}

TEST_F(LobbyTest, RenamingAsksOnceAndTheServerLearnsTheName) {
    logInAs("Robin");
    tap("RenameButton");
    // The field must hold the old name before typing starts, because the typed " Hood" is added to
    // it.
    ASSERT_TRUE(waitUntil([&] { return textAt("Field/Text") == "Robin"; }));
    game->type(" Hood");
    game->key(Key::Enter);
    EXPECT_TRUE(waitUntil([&] { return canTap("Countdown"); }));
    // Read from the rankings, not from the local preference, so it shows that the new name has
    // been to the server and back.
    EXPECT_TRUE(
        waitUntil([] { return ShareNetWork::instance().rankings().liranking.at(0).name == "Robin Hood"; }));

    tap("backButton");
    EXPECT_FALSE(OnlineCommunicateLoginController::i().inLogin);
    // The second visit must reach the mode buttons without another question about the name.
    openLobby();
    EXPECT_TRUE(waitUntil([&] { return canTap("Countdown"); }));
}

/// Without a server, on the virtual clock.
class LobbyAloneTest : public OnlineGameTest {
protected:
    LobbyAloneTest() : OnlineGameTest(false) { stopServer(); }

    /// As if the server had been reached.
    void pretendConnected() {
        prefs().setString(FOnUsername::countryIDKey, "DE");
        FOnUsername::setUsername("Robin");
        // Country, name and this flag together take the lobby past its lookup and connection
        // steps, although no connection exists.
        OnlineCommunicateLoginController::i().initialized = true;
    }

    /// Enters the lobby, logged in and with these rankings.
    void visit(const socketplugin::Rankings& rankings) {
        // Everything is put in place before the scene is loaded, so that the lobby starts as it
        // would after an answered login. The successInfo made here holds only default values.
        pretendConnected();
        OnlineCommunicateLoginController::i().inLogin.store(true);
        OnlineLoginUIController::successInfo.emplace();
        ShareNetWork::instance().updateRankings(rankings);
        game->load(scenes::kLobby);
        ASSERT_TRUE(waitUntil([&] { return canTap("Countdown"); }));
    }

    /// Twelve players of many scripts.
    static socketplugin::Rankings worldRankings(int ownRank) {
        std::vector<std::pair<std::string, std::string>> players{{"Nguyễn Thị Ánh", "VN"},
                                                                 {"Жанна Стрелова", "UA"},
                                                                 {"神箭手小明", "CN"},
                                                                 {"WWWWWWWWWWWWWWWW", "US"},
                                                                 {"Zoë", "FR"},
                                                                 {"やまだ", "JP"},
                                                                 {"Arjun", "IN"},
                                                                 {"Søren", "DK"},
                                                                 {"Amara", "NG"},
                                                                 {"João", "BR"},
                                                                 {"Lukas", "CH"}};
        // ownRank counts from zero and must lie between 0 and 11, as the list holds eleven others.
        // With 7, Robin stands eighth and the players behind move down by one.
        players.insert(players.begin() + ownRank, {"Robin", "DE"});
        socketplugin::Rankings rankings{.yourindexranking = ownRank};
        for (int rank = 0; const auto& [name, country] : players) {
            // Falls with the rank by whole-number division: 190000, 95000, 63333 and so on.
            rankings.liranking.emplace_back(rank, name, country, 190000 / (rank + 1));
            ++rank;
        }
        // Only four places are filled, so the fifth keeps its default, which the lobby shows as
        // "-".
        std::copy_n(rankings.liranking.begin(), 4, rankings.historyranking.begin());
        return rankings;
    }

    // Looked up anew on each call, since every visit loads the scene again and replaces the list.
    static OnlineTopPlayerArranger& list() { return *Ref(world().find<OnlineTopPlayerArranger>()); }
    /// The slot in which that row stands at the moment, to a tenth.
    static float slotOf(int row) {
        // Turns a row's height back into a slot; y runs downward as negative, and a row is placed
        // by its middle. With a padding of 10 and a space of 80, y = -610 gives (610 - 10) / 80 -
        // 0.5 = 7.
        const float slot =
            (-list().items.at(row)->node().position().y - list().paddingTop) / list().space - 0.5f;
        return std::round(slot * 10) / 10;
    }
};

int openSockets() {
    // Linux lists the open descriptors of the process here. The count includes sockets that do not
    // belong to the game, so callers compare it with an earlier count rather than with zero.
    return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/fd"),
                                                  [](const auto& file) { return file.is_socket(); }));
}

TEST_F(LobbyAloneTest, NoSocketIsOpenBeforeThePlayerGoesOnlineOrAfterQuitting) {
    prefs().setString(FOnUsername::countryIDKey, "DE");
    // The game is taken down first, so that the count holds only what the process has open without
    // it.
    game.reset();
    const int inherited = openSockets();
    restart();
    quietenMenus();
    game->wait(5);
    EXPECT_EQ(openSockets(), inherited);
    openLobby();
    EXPECT_TRUE(waitUntil([&] { return openSockets() > inherited; }));
    game.reset();
    EXPECT_EQ(openSockets(), inherited);
}

TEST_F(LobbyAloneTest, ItGivesUpAfterTwentySecondsNamingTheAddressAndCanBeLeft) {
    const std::string address = fmt::format("127.0.0.1:{}", serverOptions.port);
    openLobby();
    // 19 seconds fall just short of the limit, and 1.5 more pass it.
    game->wait(19);
    EXPECT_TRUE(shows("Looking up your country"));
    snapshot("lobby-waiting");
    game->wait(1.5f);
    EXPECT_THAT(textAt("NotConnected/Panel/Content/Description"), testing::HasSubstr(address));
    snapshot("lobby-lost");

    // Set before reconnecting to leave the marks of an earlier connection, which Reconnect has to
    // discard.
    pretendConnected();
    tap("Reconnect");
    game->wait(1);
    EXPECT_TRUE(shows("Connecting to " + address)) << "the old connection does not count";

    pretendConnected();
    // This ends 20.5 seconds after Reconnect, yet the login is still waiting: its twenty seconds
    // began only when the connection was pretended. Another 1.5 seconds bring it to 21 and it
    // gives up.
    game->wait(19.5f);
    EXPECT_TRUE(shows("Logging in"));
    game->wait(1.5f);
    EXPECT_TRUE(shows("The login was not answered"));
    tap("backButton");
    EXPECT_EQ(world().sceneName(), scenes::kStart);
}

TEST_F(LobbyAloneTest, ThePlayersRowTravelsFromItsOldRankWhileTheOthersMakeWay) {
    visit(worldRankings(7));
    game->wait(0.1f);
    EXPECT_EQ(slotOf(7), 7) << "the first list of a run has no old place to start from";

    for (const auto& [from, to] : {std::pair(7, 3), std::pair(3, 7)}) {
        visit(worldRankings(to));
        // The positions mean something only once the list holds the information of this visit, so
        // the test waits for the new index.
        ASSERT_TRUE(waitUntil([&, to = to] {
            return list().playersInformation && list().playersInformation->playerIndex == to;
        }));
        EXPECT_EQ(slotOf(to), from);
        // Row 5 lies between both ranks and starts where it stood before. When Robin climbs from 7
        // to 3, the row was in slot 4 and is pushed down; when he drops from 3 to 7, it was in
        // slot 6 and moves up.
        EXPECT_EQ(slotOf(5), from < to ? 6 : 4);
        EXPECT_EQ(list().items[to]->number->text, std::to_string(from + 1));
        game->wait(0.5f);
        snapshot(fmt::format("lobby-moving-to-{}", to));

        // Leaves the list in the middle of the movement and comes back. All twelve rows must still
        // end in their own slots.
        tap("showRewards");
        tap("showToday");
        game->wait(1);
        for (int row = 0; row < 12; ++row) EXPECT_EQ(slotOf(row), row);
        EXPECT_EQ(textAt("Own/Place/Number"), std::to_string(to + 1));
    }
}

TEST_F(LobbyAloneTest, ItShowsTheRecordYesterdaysBestAndTheRewards) {
    // The ratio spans both modes: one win in Countdown and seven losses in Survival make 1 / 8 =
    // 12.5%, shown as 12%. The best time of 125.7 seconds drops its fraction and becomes 02:05.
    FOnUserPref::CountdownScore.setWin(1);
    FOnUserPref::SurvivalScore.setLose(7);
    FOnUserPref::SurvivalScore.setBestTime(125.7f);
    visit(worldRankings(3));
    game->wait(2.1f);
    EXPECT_EQ(textAt("OnlineRecordRatio/Value"), "12%");
    EXPECT_EQ(textAt("OnlineRecordSurvival/Value"), "02:05");
    snapshot("lobby-today");

    tap("showYesterday");
    tap("Survival");
    game->wait(0.6f);
    EXPECT_EQ(textAt("Place2/Card/Name"), "Жанна Стрелова");
    EXPECT_EQ(textAt("Place5/Card/Name"), "-");
    snapshot("lobby-yesterday");

    tap("showRewards");
    game->wait(0.6f);
    EXPECT_EQ(textAt("Place1/Card/Reward"), "Rank 1: 50000          + 1");
    EXPECT_EQ(textAt("Place4/Card/Reward"), "Rank 4: 8000");
    snapshot("lobby-rewards");
}

TEST_F(LobbyAloneTest, JunkFromTheServerOrInTheCachesIsShownHarmlessly) {
    // The cached index points past an empty list, and the cached record holds a list where a count
    // belongs. Both are written before the visit, so that the lobby meets them while loading.
    prefs().setString("TopPlayer", R"({"playerIndex":9,"playersInformation":[]})");
    prefs().setString("PlayerRecords", R"({"win":[]})");
    socketplugin::Rankings junk{.liranking = {{-7, "<size=99>big</size>", "../..", INT64_MIN},
                                              {INT_MAX, std::string(3000, 'x'), "", INT64_MAX},
                                              {INT_MIN, "a\nb\nc\uFFFD", "XK", 0}},
                                .yourindexranking = INT_MAX};
    std::copy_n(junk.liranking.begin(), 3, junk.historyranking.begin());
    visit(junk);
    game->wait(2.1f);
    // Today's list keeps the first 16 characters and adds dots, while yesterday's places show the
    // whole name. The tags must appear as plain text in both.
    EXPECT_TRUE(shows("<size=99>big</si..."));
    // INT_MAX + 1 does not fit an int, so the shown place has to be worked out in a wider type.
    EXPECT_EQ(list().items[1]->number->text, "2147483648");
    EXPECT_TRUE(list().items[0]->rankIndexs.front()->isActive());
    snapshot("lobby-junk");
    tap("showYesterday");
    game->wait(0.6f);
    EXPECT_TRUE(shows("<size=99>big</size>"));
    snapshot("lobby-junk-yesterday");

    junk.yourindexranking = INT_MIN;
    visit(junk);
    game->wait(2);
    // INT_MIN + 1, the lowest index turned into a place counted from one.
    EXPECT_EQ(textAt("Own/Place/Number"), "-2147483647");
}

TEST_F(LobbyAloneTest, TheAlertsLeadOnward) {
    FOnStatus::SetServerStatus(0);
    openLobby();
    game->wait(0.4f);
    EXPECT_TRUE(shows("again in 30 minutes"));
    snapshot("online-maintenance");
    tap("ButtonClicked");
    game->wait(0.4f);
    // Inactive nodes are searched too, so the alert must be gone and not merely hidden.
    EXPECT_EQ(world().root().findBelow<ServerDisconnectedAlertController>(Search::IncludeInactive), nullptr);

    pretendConnected();
    // The popup has to work over a stopped game, and Reconnect has to set time running again.
    gameTime().scale = 0;
    OnlineGameplayReconnectController::ShowPopup();
    game->wait(0.4f);
    snapshot("online-reconnect");
    tap("Reconnect");
    game->wait(0.2f);
    EXPECT_TRUE(shows("Connecting to"));
    EXPECT_EQ(gameTime().scale, 1);
}

}  // namespace
