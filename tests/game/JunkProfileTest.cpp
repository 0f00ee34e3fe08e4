/*
 * Starts the game on profiles full of unsuitable values and expects it to reach each scene without
 * faults. profileKeys() names the entries, kJunk holds the values, and the parameterised test
 * writes one value under all the keys before the game first starts. A Monkey then plays in every
 * scene. The last test guards the key list itself, by playing from an empty profile and looking up
 * each stored key in it.
 */
#include <fstream>
#include <span>

#include <nlohmann/json.hpp>

#include "core/catalogue/WeaponPref.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "support/Faults.h"
#include "support/GameTest.h"
#include "support/Monkey.h"

namespace {

/// Every key that the game reads.
std::vector<std::string> profileKeys() {
    // Fixed names are listed directly; families of keys that share a stem are built below, so that
    // "OCD" and "Best" give "OCDBest".
    std::vector<std::string> keys{
        // The wallet, the items and the settings.
        "temphanddata", "Coin", "diamond", "score", "shield", "health", "freeze", "superArrow", "healthItem",
        "superdamageItem", "shieldItem", "freezeItem", "panel", "Hand", "Vibrate", "sound", "DeviceID",
        "Leaderboard", "StartGuideKey", "AimGuideKey", "BoomGuideKey", "AimItemKey",
        // The catalogues.
        "currentArmor", "TPLeft", "TPRight", "ArmorsInformation", "WP.a", "ChestPrice", "chest0", "chest1",
        "chest2", "Achievement_WeaponID", "OTA0", "OTA1", "OTA2", "OTA3", "OTA4",
        // The rewards and offers.
        "todayRewardDayID", "15/06/2026", "online gift", "online gift day", "Firstplay", "FVBenefit",
        "FVBenefitCount", "rate me", "rate me count", "SSNqueue", "ArmorNotificationCount",
        // Online play.
        "OnlineUsername", "CountryID", "ServerStatus", "TopPlayer", "PlayerRecords", "OMWin", "OBMWin"};
    const auto addEach = [&](const std::string& stem, std::initializer_list<const char*> endings) {
        for (const char* ending : endings) keys.push_back(stem + ending);
    };
    for (const char* mode : {"OCD", "OS"})
        addEach(mode, {"Best", "MWin", "BMWin", "Draw", "Headshot", "Kill", "Lose", "Win"});
    // The first weapon is always owned.
    for (const auto& listed : std::span(WeaponPref::kListings).subspan(1))
        keys.push_back(WeaponPref::weaponTakeOwnKey + std::string(listed.resourceName));
    for (const char* character : {"none", "santa", "xcap", "witch", "chevalier", "cowboy", "viking", "zombie",
                                  "spiderman", "ironman", "hulk"}) {
        addEach(character, {"pref", "pref_ads", "pref_trial"});
    }
    // The path is relative, so the tests must run from the folder that holds the assets. Each
    // file's name without its extension becomes a stem, and a new achievement is covered without a
    // change here.
    for (const auto& file : std::filesystem::directory_iterator("assets/achievements")) {
        addEach(file.path().stem(), {"value", "count", "time", "check"});
    }
    return keys;
}

// The value is raw JSON that goes into the file as it stands, so text needs its own quotes inside
// the literal. The output operator lets a failure name the junk instead of printing its bytes.
struct Junk {
    const char* name;
    const char* json;

    friend std::ostream& operator<<(std::ostream& out, const Junk& junk) { return out << junk.name; }
};

constexpr Junk kJunk[] = {
    {"LowestInteger", "-2147483648"},
    {"HighestInteger", "2147483647"},
    {"IntegerBeyondTheTables", "99"},
    {"Float", "-3.4e38"},
    {"EmptyText", R"("")"},
    {"Text", R"("<size=999>{0} \u0000 \"]")"},
    {"HugeNumberAsText", R"("99999999999999999999999")"},
    {"ListAsText", R"("[1,2,3,4,5,6,7,8,9,10,11,{\"value\":null}]")"},
    {"RecordAsText", R"("{\"value\":[-1,7,\"x\"],\"players\":5}")"},
    {"Record", R"({"value": [true, null]})"},
};

/// Not a `GameTest`, whose first start would fill the catalogues before the junk is in place.
using JunkProfileTest = testing::TestWithParam<Junk>;

TEST_P(JunkProfileTest, StartsAndReachesEveryScene) {
    // Declared before the game, so the folder is removed only after the game has shut down.
    const TemporaryFolder profile;
    std::string entries;
    // Each entry begins with a comma, as in ,"Coin":99, and the first comma is cut off when the
    // file is written.
    for (const std::string& key : profileKeys()) entries += fmt::format(",\"{}\":{}", key, GetParam().json);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the game opens it.
    std::ofstream(profile.path() / "preferences.json") << "{" << entries.substr(1) << "}";

    Playtest game({.profile = profile.path(), .services = {.serverPort = kPortOfNoServer}},
                  {.clockStart = kTestClockStart});
    Monkey monkey(game, 1);
    for (const std::string& scene : world().sceneNames()) {
        OnlineLoadingCommunicate::pairedInformation.emplace();  // Or a match would go back to the lobby.
        game.load(scene);
        EXPECT_EQ(world().sceneName(), scene);
        game.wait(2);
        monkey.play(10);
        // Taking the faults after each scene empties the list, so a failure is reported with the
        // scene that caused it.
        EXPECT_THAT(takeFaults(), testing::IsEmpty()) << scene;
    }
}

INSTANTIATE_TEST_SUITE_P(, JunkProfileTest, testing::ValuesIn(kJunk));

/// The list above keeps up with the game: a profile that has been everywhere holds no key that it lacks.
TEST(ProfileKeysTest, EveryKeyThatAPlayedProfileHoldsIsJunkedAbove) {
    const TemporaryFolder profile;
    {
        // The game lives in a block of its own, so it is gone before the profile is read below.
        Playtest game({.profile = profile.path(), .services = {.serverPort = kPortOfNoServer}},
                      {.clockStart = kTestClockStart});
        // Means to spend let the random play get into purchases, which store keys of their own.
        game.giveCoins(200'000);
        game.giveDiamonds(1500);
        Monkey monkey(game, 2);
        for (const std::string& scene : world().sceneNames()) {
            OnlineLoadingCommunicate::pairedInformation.emplace();
            game.load(scene);
            monkey.play(20);
        }
    }
    const auto stored = nlohmann::json::parse(std::ifstream(profile.path() / "preferences.json"));
    const std::vector<std::string> junked = profileKeys();
    // Without this, a profile that was hardly written would pass the loop below with next to
    // nothing checked.
    ASSERT_GT(stored.size(), 50u);
    // Checked in one direction only: a listed key that this run did not store is no failure.
    for (const auto& [key, value] : stored.items()) EXPECT_THAT(junked, testing::Contains(key));
}

}  // namespace
