/*
 * Runs a whole Server and real clients over loopback sockets in real time. Port 0 lets the system
 * pick a free port, which the tests then read from port(). As no clock can be advanced here, a
 * test awaits a stated number of lines from a player before comparing them.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "server/Server.h"
#include "server/support/LossyLink.h"
#include "server/support/TestPlayer.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using socketplugin::makeSystemPlatform;
using socketplugin::MatchType;
using testing::ElementsAre;

// Takes both login lines before searching, so that the next line awaited is the pairing. The login
// and the ranking may come in either order.
void logInAndPair(TestPlayer& one, TestPlayer& other, MatchType type) {
    for (TestPlayer* player : {&one, &other}) {
        player->login();
        EXPECT_THAT(player->heard.await(2), testing::UnorderedElementsAre("login", "ranking"));
        player->search(type);
    }
    EXPECT_THAT(one.heard.await(1), ElementsAre("found VN " + other.name + " 1 2 3 4"));
    EXPECT_THAT(other.heard.await(1), ElementsAre("found VN " + one.name + " 1 2 3 4"));
}

TEST(Loopback, TwoClientsFinishAMatchOfEachMode) {
    const Server server({.port = 0, .matchLength = 1s});
    TestPlayer ann("Ann", server.port(), makeSystemPlatform());
    TestPlayer bob("Bob", server.port(), makeSystemPlatform());

    logInAndPair(ann, bob, MatchType::Countdown);
    ann.score(2);
    EXPECT_THAT(ann.heard.await(2), ElementsAre("winner 'id-Ann' 2 0", "ranking"));
    // A result gives the hearer's own kills first, and the winner's id only to the winner, so
    // Ann's 2 0 is Bob's 0 2.
    EXPECT_THAT(bob.heard.await(3), ElementsAre("score 2 0", "winner '' 0 2", "ranking"));

    logInAndPair(ann, bob, MatchType::Survival);
    bob.score(1);
    // Ann is out with 0 while Bob still stands with 1, which decides the match.
    ann.die();
    EXPECT_THAT(ann.heard.await(3), ElementsAre("score 1 0", "winner '' 0 1", "ranking"));
    EXPECT_THAT(bob.heard.await(3), ElementsAre("hit 0 0", "winner 'id-Bob' 1 0", "ranking"));
}

TEST(Loopback, AThousandMessagesEachWayArriveExactlyOnceOverABadLink) {
    constexpr std::size_t kLines = 1000;
    // Long enough that the match cannot end amid the chat, which takes at least 1000 times 2 ms to
    // send.
    const Server server({.port = 0, .matchLength = 10min});
    const LossyLink link(server.port());
    TestPlayer ann("A", link.port(), makeSystemPlatform());
    TestPlayer bob("B", link.port(), makeSystemPlatform());
    logInAndPair(ann, bob, MatchType::Countdown);

    Recorder::Lines expected;
    for (std::size_t line = 0; line < kLines; ++line) {
        ann.say(std::to_string(line));
        bob.say(std::to_string(line));
        expected.push_back("chat " + std::to_string(line));
        std::this_thread::sleep_for(2ms);  // A full socket buffer would add losses of its own.
    }
    // Datagrams overtake each other, so both sides are sorted as text; the comparison still
    // notices a missing or repeated line.
    std::ranges::sort(expected);
    for (TestPlayer* player : {&ann, &bob}) {
        Recorder::Lines lines = player->heard.await(kLines);
        std::ranges::sort(lines);
        EXPECT_EQ(lines, expected);
    }

    std::this_thread::sleep_for(2s);  // Those whose acknowledgement was lost are still being resent.
    EXPECT_THAT(ann.heard.take(), testing::IsEmpty());
    EXPECT_THAT(bob.heard.take(), testing::IsEmpty());
}

TEST(Loopback, TheCountryLookupsAreAnsweredOnTheGamePort) {
    const Server server({.port = 0, .country = "DE"});
    const std::pair<const char*, const char*> lookups[] = {
        {"/country/0", R"("country":"DE",)"},
        {"/country/1", R"("countryCode":"DE",)"},
        {"/country/2", R"("countryCode":"DE",)"},
        {"/country/3", "Your Country Code: <b>DE</b>"},
    };
    for (const auto& [path, text] : lookups) {
        const auto response = httplib::Client("127.0.0.1", server.port()).Get(path);
        // Get gives an empty result when the request fails, and the next line dereferences it.
        ASSERT_TRUE(response) << path;
        EXPECT_THAT(response->body, testing::HasSubstr(text));
    }
}

TEST(Loopback, APortServesOneServerAtATime) {
    std::optional<Server> first(Options{.port = 0});
    const Options samePort{.port = first->port()};
    EXPECT_THROW(Server{samePort}, std::system_error);

    // The failed second start must leave the first server answering; destroying that one is what
    // frees the port.
    ASSERT_TRUE(httplib::Client("127.0.0.1", samePort.port).Get("/country/0"));
    first.reset();
    EXPECT_NO_THROW(Server{samePort});
}

}  // namespace
}  // namespace server
