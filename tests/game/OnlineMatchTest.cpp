/*
 * Plays online matches within one process by calling the server's messages directly on the login
 * and gameplay controllers, then reads the screen, the purse and the preferences. `search` sets
 * the stake and loads the search, `pair` answers it with a rival, `begin` does both and waits out
 * the introduction, and `finish` delivers the result. `play` lets time pass with the server heard
 * each second, while a plain wait leaves it silent, and a long silence counts as a lost
 * connection. The mode and the stake are static, so they carry over from one match to the next.
 */
#include <climits>

#include "battle/ai/AutomaticStickmanController.h"
#include "battle/items/ItemSpawnController.h"
#include "core/achievements/ArchievementList.h"
#include "core/prefs/GamePref.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Text.h"
#include "engine/platform/Device.h"
#include "engine/storage/PreferenceStore.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/lobby/OnlineSceneManager.h"
#include "online/match/CountdownScoreViewController.h"
#include "online/match/MatchSceneController.h"
#include "online/match/OnlineSurvivalSceneController.h"
#include "online/protocol/OnlineCommunicateLoginController.h"
#include "online/social/FOnUserPref.h"
#include "online/social/FOnUsername.h"
#include "online/social/chat/OnlineChatViewBubbleController.h"
#include "support/BattleTest.h"

namespace {

using Outcome = OnlineCommunicateGameplayController::GameOverType;
using Stakes = OnlineLoadingCommunicate;

/// The online battles on the virtual clock, with the test in the place of the server.
class OnlineMatchTest : public BattleTest {
protected:
    // Set before any match, as the introduction shows this name beside the rival's.
    OnlineMatchTest() {
        prefs().setString(FOnUsername::countryIDKey, "VN");
        FOnUsername::setUsername("Nguyễn Thị Ánh");
    }

    static OnlineCommunicateGameplayController& server() { return OnlineCommunicateGameplayController::i(); }
    // The cast is to a reference, so it throws when the running match isn't an online one.
    static MatchSceneController& scene() { return dynamic_cast<MatchSceneController&>(match()); }
    static float rivalHealth() { return scene().scoreView->competitorHealth->topImage->fillAmount; }

    // Gives the difference, which is negative when the purse holds more, so the player has exactly
    // `coins`. The mode and the stake are set before the scene is loaded, so that it starts with
    // them.
    void search(MatchType mode, std::int64_t stake, std::int64_t coins) {
        game->giveCoins(coins - GamePref::getCoin());
        Stakes::mode = mode;
        Stakes::betCoin = stake;
        OnlineCommunicateLoginController::Reconnected();
        game->load(scenes::kLoading);
        game->frame();
    }

    // Stands for the server's news of a rival. The short wait lets the match's scene take the
    // place of the search.
    void pair(const std::string& rival = "Жанна Стрелова", int character = 3, double lagMilliseconds = 0) {
        OnlineCommunicateLoginController::i().doneseachmatch("UA", rival, 0, character, 50, 1,
                                                             lagMilliseconds);
        game->wait(0.1f);
    }

    /// As far as the end of the introduction.
    void begin(MatchType mode, std::int64_t stake = 1000, std::int64_t coins = 1000) {
        // The stake is taken on the way, so with the default values the purse is empty when play
        // begins. A failed assertion returns from this method only, and the test itself goes on.
        search(mode, stake, coins);
        pair();
        ASSERT_TRUE(waitUntil([] { return gameTime().scale == 1; }));
    }

    /// With the server heard all along.
    void play(int seconds) {
        // The connection is renewed before each second, so no silence grows longer than that.
        for (; seconds > 0; --seconds) {
            OnlineCommunicateLoginController::Reconnected();
            game->wait(1);
        }
    }

    // The kind of hit is set before `die`, so that the kill is counted with it: a headshot is
    // worth 2 in the header's score, another hit 1. A second of play follows, which tests of
    // timers have to count in.
    void killArcher(bool headshot) {
        QuiverlingCharacter& archer = awaitArcher();
        game->frame();
        archer.lastHitHeadshot = headshot;
        archer.die();
        play(1);
    }

    // The server names the winner by device id, so a win passes this device's own. The wait gives
    // the result time to show before a test reads it.
    void finish(Outcome outcome, int own = 0, int other = 0) {
        if (outcome == Outcome::unavailabe) {
            server().doneunavailable();
        } else if (outcome == Outcome::draw) {
            server().donedraw(own, other);
        } else {
            server().donewinlose(outcome == Outcome::win ? device().uniqueId() : "", own, other);
        }
        game->wait(0.8f);
    }

    /// Of the first achievement of that type.
    static int progress(int type) {
        // The type has to be in the list, since the search's result is used without a check.
        const auto& all = ArchievementList::instance().archievements;
        return std::ranges::find(all, type, &ArchievementList::ArchievementInfo::type)
            ->script()
            .pref()
            .getValue();
    }
};

TEST_F(OnlineMatchTest, EveryScreenFitsEveryWindow) {
    // The shapes are 16:9, the narrower 4:3 and the wider 20:9.
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        // Testing two opposite corners is enough: if both are in view, so is the whole area of the
        // text.
        const auto look = [&](const char* name) {
            snapshot(fmt::format("match-{}-{}", name, size.x));
            for (const auto& text : game->texts()) {
                EXPECT_TRUE(screen().view().contains(text.area.min) &&
                            screen().view().contains(text.area.max))
                    << name << ": " << text.path;
            }
        };
        // The size is set before the restart, so that the new game opens with it.
        settings.windowSize = size;
        restart();
        search(MatchType::Countdown, 1000, 2500);
        play(1);
        look("search");
        pair();
        play(1);
        look("introduction");
        // Carries the match past the introduction, which holds time still, so that an archer can
        // come.
        play(3);
        killArcher(true);
        // Fills the rival's side with a two-digit score, a partly empty health bar and a long line
        // in two scripts, so the screens are checked when crowded.
        server().donegetscore(12, 0);
        server().doneusingitemsupportenemy(3, 0.4);
        server().donechat("神箭手 says: that was a very lucky shot indeed");
        tap("show");
        game->wait(0.4f);
        look("picker");
        tap("Emoticon 3");
        game->wait(0.5f);
        look("countdown");
        finish(Outcome::win, 13, 12);
        look("win");

        search(MatchType::Survival, 5000, 5000);
        pair("神箭手小明", 10);
        play(12);
        look("survival");
        player().die();
        play(1);
        look("out");
        // The window of 1024 gets the ending without a result and the other two a loss, so both
        // kinds are looked at.
        finish(size.x < 1280 ? Outcome::unavailabe : Outcome::lose, 0, 1);
        look("end");
    }
}

TEST_F(OnlineMatchTest, TheIntroductionHoldsTimeAndTheClocksAllowForTheLag) {
    search(MatchType::Countdown, 1000, 1000);
    // The lag is in milliseconds. The countdown starts from 90 - 5.7 = 84.3 seconds, which reads
    // 01:24 after the introduction, and 01:22 two seconds later.
    pair("Rival", 0, 5700);
    game->wait(2.5f);
    EXPECT_EQ(textAt("Names"), "Nguyễn Thị Ánh vs Rival");
    EXPECT_EQ(gameTime().scale, 0);
    // The clock still shows the full time here, as the lag is allowed for only once time runs.
    EXPECT_EQ(textAt("Clock/Value"), "01:30");
    game->wait(0.7f);
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_EQ(textAt("Clock/Value"), "01:24");
    play(2);
    EXPECT_EQ(textAt("Clock/Value"), "01:22") << "the introduction's time limit starts nothing again";

    search(MatchType::Survival, 1000, 1000);
    // This clock counts up, so the lag is added: 5.2 seconds read 00:05.
    pair("Rival", 0, 5200);
    game->wait(3.3f);
    EXPECT_EQ(textAt("Clock/Value"), "00:05");
}

TEST_F(OnlineMatchTest, NothingThatTheServerSendsBreaksTheScreen) {
    // The tags must come out as plain letters, and the wide ones test a name that takes much room.
    const std::string name = "<size=900>A</size>" + std::string(14, 'W');
    // Numbers on either side of the known characters all fall back to avatar 0.
    for (const int character : {-1, 11, INT_MAX}) {
        search(MatchType::Countdown, 0, 0);
        pair(name, character);
        EXPECT_TRUE(world().findNode("Header/Competitor/Portrait/Glass/Avatar/Online Avatar 0"));
    }
    play(1);
    EXPECT_EQ(textAt("Names"), "Nguyễn Thị Ánh vs " + name);
    EXPECT_EQ(textAt("Header/Competitor/Name"), name);
    play(4);

    // A health outside 0 to 1 is brought to the nearer end: 7 shows as 1 and -3 as 0. What isn't a
    // number shows as 0.
    for (const auto& [sent, shown] : {std::pair{7.0, 1.f}, {-3.0, 0.f}, {0.5, 0.5f}, {std::nan(""), 0.f}}) {
        server().doneusingitemsupportenemy(200, sent);
        game->frame();
        EXPECT_EQ(rivalHealth(), shown) << sent;
    }

    // Counted before the flood of lines and again after five quiet seconds, so bubbles that stayed
    // behind would show as extra nodes.
    const int nodes = world().findNode("Interface")->subtree(Search::IncludeInactive).size();
    for (int line = 0; line < 200; ++line) {
        // The line grows to 199 wide letters and ends in line breaks and a byte that UTF-8 never
        // uses. The bubble must keep its size all the same.
        server().donechat("<color=#FF0000>" + std::string(line, 'W') + "\n\n\n\xFF");
        server().donebehit(0, 0);
        game->frame();
    }
    snapshot("match-hostile");
    const Text& bubble = *world().findAll<OnlineChatViewBubbleController>().back()->content;
    EXPECT_THAT(bubble.plainText(), testing::StartsWith("<color=#FF0000>W"));
    EXPECT_LT(bubble.textBounds().width(), 160);
    EXPECT_LT(bubble.textBounds().height(), 32);
    play(5);
    EXPECT_EQ(world().findNode("Interface")->subtree(Search::IncludeInactive).size(), nodes);
}

TEST_F(OnlineMatchTest, TheHeaderFollowsTheCompetitor) {
    begin(MatchType::Countdown);
    server().donegetscore(4, 1);
    server().donegetscore(2, 1);
    // The rival's bar drops to 0, is still there a second later, and is full again after two more.
    server().donebehit(0, 0);
    play(1);
    EXPECT_EQ(textAt("Header/Competitor/Score"), "4") << "an overtaken report lowers nothing";
    EXPECT_EQ(rivalHealth(), 0);
    play(2);
    EXPECT_EQ(rivalHealth(), 1);

    // The report of 0.4 comes while a refill is due. Three seconds are more than the refill took
    // above, so one that was still pending would have shown.
    server().donebehit(0, 0);
    server().doneusingitemsupportenemy(1, 0.4);
    play(3);
    EXPECT_EQ(rivalHealth(), 0.4f) << "a later report cancels the refill";
    finish(Outcome::lose, 0, 4);
    // Two reports came with a 1 as their second value, the overtaken one among them.
    EXPECT_EQ(textAt("Competitor/Headshots/Value"), "2");
}

TEST_F(OnlineMatchTest, OnlyAnExactKeyIsAnEmoticonAndEachSideShowsItsLatestLine) {
    begin(MatchType::Survival);
    tap("show");
    tap("Phrase 1");
    // Capitals, a trailing blank or a number past 10 make a line plain text, shown as it was sent.
    // Only the last of these is a picture, and it empties the text of the line before.
    for (const std::string line : {"::EMO3::", "::emo3:: ", "::emo11::", "::emo10::"}) {
        server().donechat(line);
        game->wait(0.3f);
        const auto bubbles = world().findAll<OnlineChatViewBubbleController>();
        // The player's own bubble and one for the competitor: a new line takes the place of that
        // side's last one instead of adding a bubble.
        ASSERT_EQ(bubbles.size(), 2u);
        EXPECT_EQ(bubbles[1]->emoticonBubble->isActive(), line == "::emo10::");
        EXPECT_EQ(textAt("Competitor/Bubble/Line/Text"), line == "::emo10::" ? "" : line);
    }
    EXPECT_EQ(textAt("Player/Bubble/Line/Text"), "Good luck!");
    EXPECT_FALSE(canTap("Phrase 1"));
}

TEST_F(OnlineMatchTest, EachOutcomeIsPaidAndRecorded) {
    // What it leaves behind must not show in the online results that follow.
    startMatch();  // A single-player match, left half-way.
    struct Round {
        Outcome outcome;
        int stake;
        const char* title;
        int payout;
        int streak;
    };
    // A win pays 1.9 times the stake, rounded down: 4999 gives 9498. A draw pays 950 of 1000. The
    // streak goes up with a win, stays through a draw or a match without a result, and drops to 0
    // with a loss.
    for (const Round& round : {Round{Outcome::win, 1000, "You win!", 1900, 1},
                               {Outcome::draw, 1000, "Draw", 950, 1},
                               {Outcome::unavailabe, 6000, "No result", 0, 1},
                               {Outcome::win, 4999, "You win!", 9498, 2},
                               {Outcome::lose, 1000, "You lose", 0, 0}}) {
        SCOPED_TRACE(round.title);
        // The whole purse is staked, so what it holds after the result is the payout alone.
        begin(MatchType::Countdown, round.stake, round.stake);
        killArcher(true);
        killArcher(false);
        // One headshot and one other hit: 2 + 1 points for two kills.
        EXPECT_EQ(textAt("Header/Player/Score"), "3");
        EXPECT_EQ(textAt("Kills/Value"), "2");
        finish(round.outcome, 3, 3);
        // A second result arrives when the first is already shown, and must change neither the
        // title nor the purse.
        finish(Outcome::win);
        EXPECT_EQ(textAt("Ribbon/Title"), round.title);
        EXPECT_EQ(textAt("Payout/Value"),
                  round.outcome == Outcome::unavailabe ? "" : std::to_string(round.payout));
        EXPECT_EQ(GamePref::getCoin(), round.payout)
            << "archers drop no coins, and a second result pays nothing";
        EXPECT_EQ(FOnUserPref::getMultiWin(), round.streak);
        EXPECT_EQ(FOnUserPref::CountdownScore.getMultiWin(), round.streak);
        EXPECT_EQ(gameTime().scale, 0);
    }
    // Totals of the five rounds, with two kills and one headshot in each. `OCDLose` is 2 because
    // the round without a result counts there beside the lost one.
    for (const auto& [key, value] : {std::pair{"OCDWin", 2},
                                     {"OCDDraw", 1},
                                     {"OCDLose", 2},
                                     {"OCDKill", 10},
                                     {"OCDHeadshot", 5},
                                     {"OCDBest", 3},
                                     {"OCDBMWin", 2},
                                     {"OBMWin", 2},
                                     {"OSWin", 0}}) {
        EXPECT_EQ(prefs().getInt(key), value) << key;
    }
    EXPECT_EQ(progress(ArchievementList::kPlayOnline), 5);
    // Each round staked the whole purse, yet only the one of 6000 counts here; 4999 doesn't.
    EXPECT_EQ(progress(ArchievementList::kPlayAllIn), 1);
    EXPECT_EQ(progress(ArchievementList::kWinOnline), 2);
    EXPECT_EQ(progress(ArchievementList::kWinCountdown), 2);
    EXPECT_EQ(progress(ArchievementList::kWinSurvival), 0);
}

TEST_F(OnlineMatchTest, AWinByForfeitFromBehindShowsEachSideItsOwnScore) {
    begin(MatchType::Countdown);
    killArcher(false);
    server().donegetscore(5, 0);
    // The winner has the lower score, so a summary that gave the higher one to the winner would
    // show them swapped.
    finish(Outcome::win, 1, 5);
    EXPECT_EQ(textAt("Summary/Player/Score"), "1");
    EXPECT_EQ(textAt("Summary/Competitor/Score"), "5");
}

TEST_F(OnlineMatchTest, PlayingAgainKeepsTheKindOfStakeWhileThePlayerCanAffordIt) {
    constexpr int kLobby = 0;
    // A stake of 1000 stays 1000 as long as that much is left, and 999 leads to the lobby. After
    // 6000 the whole remaining 8000 is staked, while 4999 is too little for that kind.
    for (const auto& [stake, left, next] : {std::tuple{1000, 1000, 1000},
                                            {1000, 999, kLobby},
                                            {1000, 8000, 1000},
                                            {6000, 8000, 8000},
                                            {6000, 4999, kLobby}}) {
        // The purse holds the stake and `left` together. The match takes the stake and the loss
        // pays nothing, so `left` is what remains.
        begin(MatchType::Countdown, stake, stake + left);
        finish(Outcome::lose);
        tap("replayButton");
        EXPECT_EQ(world().sceneName(), next == kLobby ? scenes::kLobby : scenes::kLoading)
            << stake << " " << left;
        EXPECT_EQ(Stakes::betCoin, next == kLobby ? stake : next);
        // The result had stopped time, so leaving it by the button has to start time again.
        EXPECT_EQ(gameTime().scale, 1);
    }
}

TEST_F(OnlineMatchTest, ACountdownFighterComesBackShieldedUntilTheResult) {
    begin(MatchType::Countdown);
    EXPECT_FALSE(player().shield());
    player().die();
    // The return comes about two seconds after the death: not yet at 1.9, but by 2.2.
    game->wait(1.9f);
    EXPECT_FALSE(player().isAlive());
    game->wait(0.3f);
    EXPECT_TRUE(player().shield());

    player().die();
    // The result arrives just before the return is due. Time is then set running by hand, to show
    // that the return is cancelled and not merely held up by the stopped clock.
    game->wait(1.9f);
    finish(Outcome::draw);
    gameTime().scale = 1;
    play(3);
    EXPECT_FALSE(player().isAlive());
    // A kill after the result adds nothing to the score.
    killArcher(false);
    EXPECT_EQ(scene().information.playerScore, 0);
}

TEST_F(OnlineMatchTest, TheLadderBringsTheBarrierAndASecondArcherWhoseDeathsScore) {
    begin(MatchType::Countdown);
    keepPlayerAlive();
    // None of these is a headshot, so 24 kills give 24 points whichever archer dies.
    for (int kill = 0; kill < 24; ++kill) killArcher(false);
    play(3);
    snapshot("match-ladder");
    EXPECT_TRUE(scene().barrierPanel->isActive());
    EXPECT_EQ(archers().size(), 2u);
    EXPECT_EQ(textAt("Header/Player/Score"), "24");
    EXPECT_FALSE(world().find<ItemSpawnController>()) << "nothing falls from the sky in a match";
}

TEST_F(OnlineMatchTest, BeingShotEarnsThePlayerNoKill) {
    begin(MatchType::Countdown);
    // With so little health a hit is enough. The loop stops at 80 seconds, before the countdown of
    // 90 could end the match.
    player().health().setMaximumHealth(1);
    for (int second = 0; second < 80 && player().isAlive(); ++second) play(1);
    ASSERT_FALSE(player().isAlive());
    play(1);
    EXPECT_EQ(progress(ArchievementList::kKillEnemy), 0);
}

TEST_F(OnlineMatchTest, ASurvivalFighterHasOneLifeAndAKillTimer) {
    begin(MatchType::Survival);
    const Image& timer = *dynamic_cast<OnlineSurvivalSceneController&>(match()).playerLoading->Image;
    EXPECT_TRUE(player().shield());
    keepPlayerAlive();
    // The timer fills in 30 seconds, so 15 make half. A kill empties it, and the second that
    // `killArcher` plays puts it at 1/30. Then 28 more make 29, still in, and another 2 pass the
    // limit.
    play(15);
    EXPECT_NEAR(timer.fillAmount, 0.5, 0.01);
    killArcher(false);
    EXPECT_NEAR(timer.fillAmount, 1 / 30.0, 0.01);
    play(28);
    EXPECT_FALSE(shows("You are out"));
    play(2);
    EXPECT_TRUE(shows("You are out"));

    player().die();
    killArcher(false);
    // Longer than the silence that ends a match for a living player, as the test of the lost
    // connection shows. Here it must bring neither a refund nor a return.
    game->wait(25);
    EXPECT_FALSE(player().isAlive());
    EXPECT_EQ(textAt("Header/Player/Score"), "1");
    EXPECT_EQ(GamePref::getCoin(), 0) << "silence after the death refunds nothing";
    EXPECT_TRUE(canTap("backButton"));

    // Read before the result, whose wait of 0.8 seconds is longer than the tolerance of 0.1, so a
    // recorded time that ran on would be noticed.
    const float time = world().find<CountupController>()->currentTime;
    finish(Outcome::win, 1, 0);
    EXPECT_EQ(textAt("Line/Time"), textAt("Clock/Value"));
    EXPECT_NEAR(FOnUserPref::SurvivalScore.getBestTime(), time, 0.1);
    EXPECT_EQ(progress(ArchievementList::kWinSurvival), 1);
}

TEST_F(OnlineMatchTest, ALostConnectionRefundsHalfAndEndsTheMatch) {
    for (const MatchType mode : {MatchType::Countdown, MatchType::Survival}) {
        // An odd stake shows the rounding: half of 1001 comes back as 501.
        begin(mode, 1001, 1001);
        keepPlayerAlive();
        // Nothing renews the connection here. The 22 seconds end before the survival mode's kill
        // timer of 30 could put the player out.
        ASSERT_TRUE(waitUntil([&] { return shows("Connection lost"); }, 22));
        EXPECT_EQ(GamePref::getCoin(), 501);
        EXPECT_EQ(Stakes::betCoin, 0);
        EXPECT_EQ(gameTime().scale, 0);

        // A win that arrives after the refund must not pay as well.
        finish(Outcome::win);
        gameTime().scale = 1;  // Even with time running the match stays over.
        player().addShield(true, true, 1);
        player().die();
        // Longer than a countdown fighter takes to come back, so a return would have happened by
        // now.
        game->wait(3);
        EXPECT_FALSE(shows("You win!"));
        EXPECT_FALSE(player().isAlive());
        killArcher(true);
        EXPECT_EQ(scene().information.playerScore, 0);
        EXPECT_EQ(GamePref::getCoin(), 501);
        game->key(Key::Escape);
        EXPECT_TRUE(waitUntil([] { return world().sceneName() == scenes::kLobby && gameTime().scale == 1; }));
    }
}

TEST_F(OnlineMatchTest, AMatchThatIsLeftOrHasNoCompetitorLeadsToTheLobby) {
    // Loaded without a search or a rival, the scene has no match to play and hands over to the
    // lobby.
    game->load(scenes::kSurvival);
    game->frame();
    EXPECT_EQ(world().sceneName(), scenes::kLobby);

    begin(MatchType::Countdown);
    // Leaving gives up the stake, and the messages that still arrive afterwards neither bring the
    // match back nor pay.
    tap("backButton");
    server().donechat("Still there?");
    finish(Outcome::win);
    EXPECT_EQ(world().sceneName(), scenes::kLobby);
    EXPECT_EQ(GamePref::getCoin(), 0);
}

TEST_F(OnlineMatchTest, AMatchLeftWithoutItsButtonsStopsListening) {
    for (const MatchType mode : {MatchType::Countdown, MatchType::Survival}) {
        begin(mode);
        // The scene is replaced directly, so the listeners have to go with it and not with a
        // button. The server's controller lives on, and would otherwise still call a match that is
        // gone.
        game->load(scenes::kStart);
        game->frame();
        EXPECT_FALSE(server().onGameOver.hasListeners());
        EXPECT_FALSE(server().onDoneGetScore.hasListeners());
        EXPECT_FALSE(server().onDoneChat.hasListeners());
        server().donechat("Still there?");
        finish(Outcome::win);
        EXPECT_EQ(GamePref::getCoin(), 0);
    }
}

TEST_F(OnlineMatchTest, ThePracticeClimbsTheLadderAndSparesAPlayerWhoOnlyWaits) {
    // No rival is sent, so the player goes on shooting at archers in the search itself.
    search(MatchType::Survival, 1000, 1000);
    for (int kill = 0; kill < 4; ++kill) killArcher(true);
    // Here a headshot counts 1 like any other kill, unlike in the header of a match.
    EXPECT_EQ(match().score, 4);
    EXPECT_EQ(AutomaticStickmanController::perfectShotCountMax, 4);

    search(MatchType::Survival, 1000, 1000);
    awaitArcher();
    // A death in practice is not final: the player returns with a shield, and the archers hold
    // their fire until the next kill shows that someone is playing.
    player().die();
    play(3);
    EXPECT_TRUE(player().shield());
    EXPECT_TRUE(match().archersHoldFire());
    ASSERT_TRUE(Bot(*game).kill(Aim::Head));
    EXPECT_FALSE(match().archersHoldFire());
    // The search alone takes no stake, and neither the kill nor the death changes the purse.
    EXPECT_EQ(GamePref::getCoin(), 1000);
}

TEST_F(OnlineMatchTest, ASearchThatWasGivenUpTakesNoStake) {
    // The player goes back, the game is paused and resumed, or the server falls silent.
    const std::function<void()> ways[] = {
        [&] { tap("backButton"); },
        [&] { world().notifyPaused(true), world().notifyPaused(false); },
        [&] { ASSERT_TRUE(waitUntil([&] { return shows("Connection lost"); }, 22)); },
    };
    for (const auto& giveUp : ways) {
        search(MatchType::Countdown, 1000, 1000);
        giveUp();
        // The rival comes too late, after the search was given up, and must neither open the match
        // nor cost the stake.
        pair();
        EXPECT_NE(world().sceneName(), scenes::kCountdown);
        EXPECT_EQ(GamePref::getCoin(), 1000);
    }
}

}  // namespace
