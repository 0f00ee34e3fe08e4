/*
 * Checks what the game keeps about players and countries: win rates and payouts, the saved record
 * and ranking, the country table, and the lookup of the player's own country. Rules for numbers
 * and formats are tested by calling static functions directly. Stored values are written and read
 * back, in two tests after restart(), so that they must come from storage and not from memory.
 * Only the lookup test needs a web server, a local one whose answers it scripts.
 */
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/services/ServiceSettings.h"
#include "engine/storage/PreferenceStore.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/protocol/FOnTopPlayer.h"
#include "online/social/CountryList.h"
#include "online/social/FOnPlayerRecord.h"
#include "online/social/FOnUserPref.h"
#include "online/social/FOnUsername.h"
#include "online/social/GetCountryID.h"
#include "support/EngineTest.h"
#include "support/LocalWebServer.h"

namespace {

class OnlineProfileTest : public EngineTest {};

/// A name as the table sorts it: letters without case, and the accented letters of Latin-1 as their base
/// letter.
std::string sortKey(std::string_view name) {
    // In UTF-8 the lead byte 0xC3 covers U+00C0 to U+00FF, and the byte after it runs from 0x80 to
    // 0xBF. Subtracting 0x80 gives an index from 0 to 63, so the table must keep exactly 64
    // characters. "Å" is C3 85, which gives index 5 and the letter 'a'.
    constexpr std::string_view kBaseLetters =
        "aaaaaaaceeeeiiiidnooooo*ouuuuytsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto letter = static_cast<unsigned char>(name[i]);
        // A 0xC3 at the very end has no second byte to read, so it is copied as it is.
        if (letter == 0xC3 && i + 1 < name.size()) {
            key += kBaseLetters[static_cast<unsigned char>(name[++i]) - 0x80];
        } else {
            key += static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
        }
    }
    return key;
}

TEST_F(OnlineProfileTest, RatesRoundHalvesToEvenAndPayoutsRoundDown) {
    // 1 win in 8 is 12.5 and goes down to 12, while 3 in 8 is 37.5 and goes up to 38. No matches
    // at all give 0. The last row has 4,000,000,000 matches, more than a 32-bit int can hold.
    const int rates[][3] = {
        {0, 0, 0}, {3, 1, 75}, {1, 7, 12}, {3, 5, 38}, {2'000'000'000, 2'000'000'000, 50}};
    for (const auto& [wins, losses, rate] : rates) EXPECT_EQ(FOnUserPref::winRate(wins, losses), rate);

    // A payout is 95% of the amount without its fraction: 12345 gives 11727.75, paid as 11727, and
    // a single coin pays nothing.
    const int payouts[][2] = {{1, 0}, {2, 1}, {1000, 950}, {2000, 1900}, {12345, 11727}, {24690, 23455}};
    for (const auto& [amount, paid] : payouts) EXPECT_EQ(OnlineLoadingCommunicate::taxedCoin(amount), paid);
}

TEST_F(OnlineProfileTest, TheRecordSumsBothModesAndItsCopySurvivesARestart) {
    FOnUserPref::CountdownScore.setWin(5);
    FOnUserPref::SurvivalScore.setWin(2);
    FOnUserPref::SurvivalScore.setKills(30);
    FOnUserPref::SurvivalScore.setBestTime(95.5f);
    // The wins are 5 + 2 = 7, while kills and best time were set for survival alone. saveRecord is
    // passed in as the receiver, which leaves the copy that is read after the restart.
    EXPECT_EQ(FOnPlayerRecord::requestPlayerRecord(FOnPlayerRecord::saveRecord),
              (FOnPlayerRecord::Records{.win = 7, .kills = 30, .best_survival_time = 95.5f}));
    restart();
    EXPECT_EQ(FOnPlayerRecord::getPlayerRecord()->best_survival_time, 95.5f);
}

TEST_F(OnlineProfileTest, TheCachedListKeepsWholeScoresAndACacheThatCannotBeReadIsNone) {
    // Neither score would survive a trip through a double: 2^53 + 1 would come back as 2^53.
    const FOnTopPlayer::PlayerList rich{
        .playerIndex = 1,
        .playersInformation = {{0, "Nguyễn", INT64_MAX, "VN"},
                               {1, "Жанна", (std::int64_t{1} << 53) + 1, "UA"}}};
    FOnTopPlayer::setPlayerList(rich);
    EXPECT_EQ(FOnTopPlayer::getPlayerList(), rich);

    const std::string row = R"({"rank":0,"name":"A","coin":1,"countryCode":"US"})";
    // The last two texts hold one good row, but a playerIndex of 1 or -1 points outside it. The
    // others are cut short or have a wrong type somewhere.
    for (const std::string& junk : std::vector<std::string>{
             "", "{", "[]", "null", R"({"playerIndex":"0"})", R"({"playerIndex":0,"playersInformation":[7]})",
             R"({"playerIndex":1,"playersInformation":[)" + row + "]}",
             R"({"playerIndex":-1,"playersInformation":[)" + row + "]}"}) {
        prefs().setString("TopPlayer", junk);
        prefs().setString("PlayerRecords", junk);
        EXPECT_EQ(FOnTopPlayer::getPlayerList(), std::nullopt) << junk;
        EXPECT_EQ(FOnPlayerRecord::getPlayerRecord(), std::nullopt) << junk;
    }
}

TEST_F(OnlineProfileTest, TheCountryTableHoldsEachCodeOnceInNameOrder) {
    const auto& countries = CountryList::countries();
    ASSERT_EQ(countries.size(), 249);
    std::set<std::string> codes;
    for (const auto& country : countries) {
        EXPECT_TRUE(country.ID.size() == 2 &&
                    std::ranges::all_of(country.ID, [](char c) { return c >= 'A' && c <= 'Z'; }))
            << country.ID;
        // insert reports false for a code that is already in the set, so this catches duplicates.
        EXPECT_TRUE(codes.insert(country.ID).second) << country.ID;
    }
    EXPECT_EQ(*codes.begin(), "AD");
    EXPECT_EQ(*codes.rbegin(), "ZW");

    // These longer names come just before the shorter name they begin with; every other name follows the one
    // before.
    const std::set<std::pair<std::string, std::string>> longerFirst = {
        {"Congo, the Democratic Republic of the", "Congo"},
        {"Guinea-Bissau", "Guinea"},
        {"Nigeria", "Niger"},
        {"United States Minor Outlying Islands", "United States"}};
    int reversed = 0;
    for (std::size_t i = 1; i < countries.size(); ++i) {
        const std::string& before = countries[i - 1].name;
        const std::string& name = countries[i].name;
        // A plain comparison puts "Guinea" before "Guinea-Bissau", so the four listed pairs would
        // fail it. They are counted instead, and the total checked below shows that the exceptions
        // still occur in the table.
        if (longerFirst.contains({before, name})) {
            ++reversed;
        } else {
            EXPECT_LT(sortKey(before), sortKey(name)) << before << " / " << name;
        }
    }
    EXPECT_EQ(reversed, 4);

    const std::pair<const char*, const char*> names[] = {{"LY", "Libyan Arab Jamahiriya"},
                                                         {"SZ", "Swaziland"},
                                                         {"CZ", "Czech Republic"},
                                                         {"AX", "Åland Islands"}};
    for (const auto& [code, name] : names) EXPECT_EQ(CountryList::getCountryByCode(code)->name, name);
}

TEST_F(OnlineProfileTest, EveryCountryHasItsOwnFlag) {
    ASSERT_EQ(CountryList::countries().size(), 249);
    for (const auto& country : CountryList::countries()) {
        // The codes are two letters long and unique, so a name that ends with one cannot serve two
        // countries.
        EXPECT_TRUE(country.getFlag().name().ends_with(country.ID)) << country.ID;
    }
    EXPECT_EQ(CountryList::getCountryByCode("us")->ID, "US");
    // The lookup ignores case, but a text that merely ends in a code must not match.
    for (const char* unknown : {"", "XK", "../us"})
        EXPECT_EQ(CountryList::getCountryByCode(unknown), nullptr);
}

TEST_F(OnlineProfileTest, EachServiceIsReadInItsOwnFormat) {
    const auto services = GetCountryID::tracers();
    // The index picks the format, so the order of tracers() matters here. The third answer has a
    // trailing comma and is not valid JSON. The fourth is a page, of which only the first bold
    // text after the label counts.
    EXPECT_EQ(services[0].condition(R"({"ip": "1", "country": "DE", "city": "Ulm"})"), "DE");
    EXPECT_EQ(services[1].condition(R"({"country":"Peru","countryCode":"PE","zip":""})"), "PE");
    EXPECT_EQ(services[2].condition(R"({"countryCode":"",})"), "");
    EXPECT_EQ(services[3].condition("<p>Your Country Code: <b>VN</b> <b>no</b>"), "VN");
    EXPECT_EQ(services[3].condition("Too many requests"), "");
}

TEST_F(OnlineProfileTest, OneLookupRunsAtATimeUntilOneFindsATwoLetterCode) {
    std::atomic<int> asked = 0;
    LocalWebServer web;
    // Only this address has a handler. It answers in turn with no code, a code of three letters
    // and a good one. `asked` is atomic because the handler and the loop below share it.
    web.Get("/country/2", [&](const auto&, auto& answer) {
        const char* responses[] = {"Busy", R"("countryCode":"VNM",)", R"("countryCode":"VN",)"};
        answer.set_content(responses[std::min(asked++, 2)], "text/plain");
    });
    web.start();
    ServiceSettings settings;
    for (std::size_t i = 0; i < settings.countryLookups.size(); ++i) {
        settings.countryLookups[i] = web.address(fmt::format("/country/{}", i));
    }

    while (FOnUsername::countryID().empty() && asked < 4) frames();
    // Two refused answers and the good one make three. A fourth request would end the loop and
    // fail here.
    EXPECT_EQ(asked, 3);
    restart();
    EXPECT_EQ(FOnUsername::countryID(), "VN");
    // The code is already known after the restart, so no lookup node may appear.
    EXPECT_EQ(world().findNode("Get Country ID"), nullptr);
}

}  // namespace
