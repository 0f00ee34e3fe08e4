// Online play as people meet it: the server and each game are programs of their own.

#include <list>

#include <gtest/gtest.h>

#include "core/prefs/GuidePref.h"
#include "online/lobby/OnlineSceneManager.h"
#include "support/Bot.h"
#include "support/RemoteGame.h"

namespace {

using Json = RemoteGame::Json;

// Enough for two stakes, so a player can enter a second match even after losing the first.
constexpr int kPurse = 3000;
constexpr int kStake = 1000;
constexpr int kWinnings = 1900;

/// Tests the condition once a frame. One that never comes to hold ends the test.
void await(RemoteGame& game, const std::string& what, const std::function<bool()>& condition) {
    // The limit is a minute of real time, as the answer depends on other programs. The condition
    // is tested before the deadline, so one that holds already costs no frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + what + " among " + game.run("texts").dump());
        game.wait(1.f / Playtest::kFramesPerSecond);
    }
}

void awaitText(RemoteGame& game, const std::string& name, const std::string& text) {
    await(game, name + " to read " + text, [&] { return game.textAt(name) == text; });
}

/// Closes whatever popup of the menus is in the way.
void tap(RemoteGame& game, const std::string& name) {
    // When the button can't be tapped, a tap on `close` clears the way and the next frame tries
    // again.
    await(game, name, [&] {
        if (game.tryTap(name)) return true;
        game.tryTap("close");
        return false;
    });
}

/// A button that moves under the finger loses the touch, so this taps until the touch has had its effect.
void tapUntil(RemoteGame& game, const std::string& name, const std::function<bool()>& effect) {
    // The effect is tested before the tap, so that nothing more is tapped once it has come, and
    // again after it. It can therefore run twice in a frame and has to bear repeating.
    await(game, "the effect of " + name, [&] {
        if (!effect() && !game.tryTap(name)) game.tryTap("close");
        return effect();
    });
}

int coins(RemoteGame& game) {
    return game.state("coins");
}

// Ends only when the name is stored and the lobby shows it, so a caller can start a search at
// once.
void enterLobby(RemoteGame& game, const std::string& name) {
    tapUntil(game, "onlinePlayButton", [&] { return game.state("scene") == scenes::kLobby; });
    tap(game, "Field");
    game.run("type " + name);
    tapUntil(game, "OK", [&] { return game.pref("OnlineUsername") == name; });
    awaitText(game, "Own/Name", name);
}

// The effect itself taps the mode, so each frame tries that button first and `singleButton` only
// while the game is still in the lobby. The mode's button and its scene share one name.
void search(RemoteGame& game, const std::string& mode) {
    tapUntil(game, "singleButton", [&] {
        game.tryTap(mode);
        return game.state("scene") != scenes::kLobby;
    });
}

void awaitStart(RemoteGame& game, const std::string& mode) {
    await(game, "the pairing", [&] { return game.state("scene") == mode; });
    game.wait(0.1f);  // The introduction stops time at the end of the scene's first frame.
    await(game, "the start", [&] { return game.state("timeScale") == 1; });
}

// Both players search before either start is awaited, because neither can be paired alone.
void duel(RemoteGame& first, RemoteGame& second, const std::string& mode) {
    search(first, mode);
    search(second, mode);
    awaitStart(first, mode);
    awaitStart(second, mode);
}

// A key that was never written counts as 0, so an expected 0 also covers what was never recorded.
void expectPrefs(RemoteGame& game, const std::map<std::string, int>& expected) {
    for (const auto& [key, value] : expected) {
        const Json stored = game.pref(key);
        EXPECT_EQ(stored.is_null() ? 0 : stored.get<int>(), value) << key;
    }
}

/// A player who quits waits for no timer, thread or answer of the server.
void expectCleanExit(RemoteGame& game) {
    // The errors are asked for first, while the program still runs to answer.
    constexpr auto kPromptly = std::chrono::seconds(2);
    EXPECT_EQ(game.state("errors"), Json::array());
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(game.quit());
    EXPECT_LT(std::chrono::steady_clock::now() - asked, kPromptly);
}

class OnlineDuelTest : public testing::Test {
protected:
    /// On the port that it had before, if any.
    void startServer(int matchSeconds) {
        // The port is 0 until the first greeting tells the real one after its last colon. Later
        // starts ask for that port again, so games launched earlier find the new server where they
        // look for it. Reading the greeting also holds the test until the server has spoken.
        server.emplace("quiverling-server",
                       std::vector<std::string>{"--port", std::to_string(port_), "--data", serverData.path(),
                                                "--match-seconds", std::to_string(matchSeconds)});
        const std::string greeting = server->readLine();
        port_ = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    /// As its operator stops it, so that a fault that it reported on the way fails the test.
    void stopServer() {
        EXPECT_TRUE(server->finish(SIGTERM)) << "the server";
        // Emptied so that `TearDown` doesn't stop the same server twice.
        server.reset();
    }

    void TearDown() override {
        if (server) stopServer();
    }

    /// In the start scene, as a player who has seen its guide and saved some coins.
    RemoteGame& launch() {
        // The guide and the coins are set before the start scene is loaded, so that it opens with
        // them. Only the difference is given: a game that holds 200 coins gets 2800.
        RemoteGame& game = games_.emplace_back(port_);
        game.run(fmt::format("pref {} 1", GuidePref::isStartGuided.key));
        game.run(fmt::format("give coins {}", kPurse - coins(game)));
        game.run(fmt::format("load {}", scenes::kStart));
        return game;
    }

    RemoteGame& join(const std::string& name) {
        RemoteGame& game = launch();
        enterLobby(game, name);
        return game;
    }

    // Declared before the server, so it is destroyed after it: the folder outlasts the program
    // that was given it.
    TemporaryFolder serverData;
    std::optional<Process> server;

private:
    int port_ = 0;
    // A list, because `launch` hands out references that must stay valid when more games are
    // added.
    std::list<RemoteGame> games_;
};

/// `game` uses a shield and is wounded, and `rival` sees both.
void showOff(RemoteGame& game, RemoteGame& rival, int wound) {
    // The shield's effect is looked for on the rival's screen, so the tapping goes on until the
    // news has crossed the server.
    tapUntil(game, "Tray/shield",
             [&] { return !rival.imageAt("Competitor/Effects/shield/Icon", "sprite").is_null(); });
    game.run(fmt::format("hurt {}", wound));
    await(rival, "the wound", [&] {
        // Two full bars would be equal as well, so the player's own must have dropped before the
        // comparison means anything.
        const Json health = game.imageAt("Player/Health/Top", "fill");
        return health < 1 && rival.imageAt("Competitor/Health/Top", "fill") == health;
    });
}

// Opens the picker through `Corner/show` whenever the button is out of reach. The line may be sent
// more than once before it is heard.
void say(RemoteGame& game, const std::string& button, const std::function<bool()>& heard) {
    await(game, button, [&] {
        if (!game.tryTap(button)) game.tryTap("Corner/show");
        return heard();
    });
}

/// Returns the score, once the rival sees it too.
std::string scoreAKill(RemoteGame& game, RemoteGame& rival) {
    EXPECT_TRUE(Bot(game).kill(Aim::Head));
    await(rival, "the score", [&] {
        // Both headers read 0 before the kill, so equality alone would end the wait too early.
        const std::string score = game.textAt("Header/Player/Score");
        return score != "0" && rival.textAt("Header/Competitor/Score") == score;
    });
    return game.textAt("Header/Player/Score");
}

// Each summary calls its own side `Player`, so the winner's score stands under `Competitor` for
// the loser. The loser must have made no kill. Both games end in the lobby, where the next `duel`
// has to begin.
void expectResult(RemoteGame& winner, RemoteGame& loser, const std::string& score) {
    awaitText(winner, "Ribbon/Title", "You win!");
    awaitText(loser, "Ribbon/Title", "You lose");
    EXPECT_EQ(winner.textAt("Summary/Player/Score"), score);
    EXPECT_EQ(loser.textAt("Summary/Competitor/Score"), score);
    EXPECT_EQ(loser.textAt("Summary/Player/Score"), "0");
    for (RemoteGame* game : {&winner, &loser})
        tapUntil(*game, "homeButton", [&] { return game->state("scene") == scenes::kLobby; });
}

TEST_F(OnlineDuelTest, TwoPlayersFinishAMatchOfEachMode) {
    // The match has to last for two shields, two wounds, a kill and two chat lines, and then runs
    // out by itself.
    startServer(25);
    RemoteGame& anh = join("Nguyễn Ánh");
    RemoteGame& zhanna = join("Жанна 弓");

    duel(anh, zhanna, scenes::kCountdown);
    EXPECT_EQ(anh.textAt("Header/Competitor/Name"), "Жанна 弓");
    EXPECT_EQ(coins(anh), kPurse - kStake);
    showOff(anh, zhanna, 20);
    showOff(zhanna, anh, 30);
    const std::string score = scoreAKill(anh, zhanna);
    say(anh, "Phrase 5", [&] { return zhanna.textAt("Competitor/Bubble/Line/Text") == "Well played!"; });
    // The button's number is one lower than the one in the sprite's name.
    say(zhanna, "Emoticon 6",
        [&] { return anh.imageAt("Competitor/Bubble/Picture/Emoticon", "sprite") == "camxuc 7"; });
    expectResult(anh, zhanna, score);
    // The winner has 3000 - 1000 + 1900 = 3900, the loser 2000.
    EXPECT_EQ(coins(anh), kPurse - kStake + kWinnings);
    EXPECT_EQ(coins(zhanna), kPurse - kStake);
    awaitText(anh, "Own/Score", "1900");
    awaitText(zhanna, "Own/Place/Number", "2");

    // This time the first makes no kill, and is out by an arrow or by the kill timer.
    duel(anh, zhanna, scenes::kSurvival);
    // The kill is an argument, so it is made before the results are awaited.
    expectResult(zhanna, anh, scoreAKill(zhanna, anh));
    awaitText(zhanna, "Own/Score", "1900");

    // The win came first and the loss second, so `OMWin` is back at 0 for this player, while
    // `OBMWin`, checked below for both, keeps 1.
    expectPrefs(anh, {{"OCDWin", 1},
                      {"OCDKill", 1},
                      {"OCDBest", std::stoi(score)},
                      {"OSLose", 1},
                      {"OMWin", 0},
                      {"WinCountdownAchievement1value", 1},
                      {"WinSurvivalAchievement1value", 0}});
    expectPrefs(zhanna, {{"OCDLose", 1},
                         {"OSWin", 1},
                         {"OSKill", 1},
                         {"OMWin", 1},
                         {"WinCountdownAchievement1value", 0},
                         {"WinSurvivalAchievement1value", 1}});
    for (RemoteGame* game : {&anh, &zhanna}) {
        // One win and one loss each: 3000 - 2000 + 1900 = 2900.
        EXPECT_EQ(coins(*game), kPurse - 2 * kStake + kWinnings);
        expectPrefs(*game, {{"OBMWin", 1}, {"PlayMultiplayerModeAchievement3value", 2}});
        expectCleanExit(*game);
    }
}

TEST_F(OnlineDuelTest, WhenTheServerDiesHalfTheStakeComesBackAndPlayGoesOnAfterItsRestart) {
    // Long enough that the match can't run out before the server is stopped.
    startServer(90);
    RemoteGame& patient = join("Patient");
    RemoteGame& quitter = join("Quitter");
    duel(patient, quitter, scenes::kCountdown);

    stopServer();
    for (RemoteGame* game : {&patient, &quitter}) {
        awaitText(*game, "Ribbon/Title", "Connection lost");
        // Half of the 1000 is returned, which leaves 2500.
        EXPECT_EQ(coins(*game), kPurse - kStake / 2);
        EXPECT_EQ(game->state("timeScale"), 0);
    }
    expectCleanExit(quitter);

    // A match of one second leaves no time for a kill, so it ends in a draw. The server is back on
    // its old port, where the waiting game reconnects.
    startServer(1);
    tapUntil(patient, "Reconnect", [&] { return patient.state("scene") == scenes::kLobby; });
    RemoteGame& newcomer = join("Newcomer");
    search(patient, scenes::kCountdown);
    search(newcomer, scenes::kCountdown);
    for (RemoteGame* game : {&patient, &newcomer}) awaitText(*game, "Ribbon/Title", "Draw");
    EXPECT_EQ(newcomer.textAt("Summary/Competitor/Band/Name"), "Patient");
    // The match that broke off counts as no loss.
    expectPrefs(patient, {{"OCDDraw", 1}, {"OCDLose", 0}});
    expectCleanExit(patient);
}

TEST_F(OnlineDuelTest, QuittingIsCleanInEveryState) {
    startServer(90);
    expectCleanExit(join("In the lobby"));

    RemoteGame& early = join("Introduced");
    RemoteGame& late = join("Playing");
    search(early, scenes::kSurvival);
    search(late, scenes::kSurvival);
    // Only the scene is awaited, not the start, so the first player quits during the introduction.
    // The second must still get as far as the start without a rival.
    await(early, "the pairing", [&] { return early.state("scene") == scenes::kSurvival; });
    expectCleanExit(early);
    awaitStart(late, scenes::kSurvival);
    expectCleanExit(late);

    // Nobody else is left to be paired with, so the search is still on when the game quits.
    RemoteGame& searching = join("Searching");
    search(searching, scenes::kCountdown);
    expectCleanExit(searching);

    stopServer();
    // Uses `launch` and not `join`, which would wait for a lobby that answers. Half a second later
    // the game quits with no server to be reached.
    RemoteGame& connecting = launch();
    tapUntil(connecting, "onlinePlayButton", [&] { return connecting.state("scene") == scenes::kLobby; });
    connecting.wait(0.5f);
    expectCleanExit(connecting);
}

}  // namespace
