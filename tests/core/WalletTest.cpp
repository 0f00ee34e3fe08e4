/*
 * Checks how balances, scores, guides and daily values survive in the preference store, and what
 * is read when the stored text is damaged. The cipher is tested first against known results, on
 * its own. The Profile tests then go through GamePref and GuidePref and look into the raw store
 * where the stored form matters.
 */
#include <limits>

#include "core/prefs/DayStamp.h"
#include "core/prefs/EncryptString.h"
#include "core/prefs/GamePref.h"
#include "core/prefs/GuidePref.h"
#include "core/prefs/OrderPreference.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;

namespace {

// Eight characters, the size of a DES key and block. The command below passes the same bytes as
// key and as initialisation vector, so the expected texts hold for this key only.
constexpr std::string_view kKey = "Fl3tch3r";

using Profile = EngineTest;

}  // namespace

// printf %s TEXT | iconv -t UTF-16LE |
//     openssl enc -des-cbc -provider legacy -provider default -K 466c337463683372 -iv 466c337463683372 -a
TEST(EncryptString, AgreesWithOpenssl) {
    // In UTF-16 "1234" fills one block of eight bytes exactly, so the padding adds a whole second
    // block; "500" takes six bytes and fits into one.
    const std::pair<std::string, std::string> vectors[] = {
        {"500", "DbG+I0AGFD8="},
        {"1234", "DEDIEovq9BEFitHmX2wpQA=="},
        {"9223372036854775807", "fSyqTFA6fWsAsepXlZVPPEvUBow9f+iK/vrvQ/Ak2KvSFrEt8G2rYA=="},
        {"né€😀", "HlYzh/iNz3qD/HrRvvOdbg=="},
    };
    for (const auto& [plain, stored] : vectors) {
        EXPECT_EQ(EncryptString::SimpleEncrypt(plain, kKey), stored);
        EXPECT_EQ(EncryptString::SimpleDecrypt(stored, kKey), plain);
    }
}

TEST(EncryptString, ReadsDamagedTextAsNothing) {
    // Not Base64, cut short, half a block, and the first of two blocks, which lacks the padding.
    for (const char* damaged : {"", "500!", "DbG+I0AGFD8", "DbG+Iw==", "DEDIEovq9BE="}) {
        EXPECT_EQ(EncryptString::SimpleDecrypt(damaged, kKey), "") << damaged;
    }
    // The whole text must be a number that fits: "12x" is not read as 12, and the last one is one
    // above the largest 32-bit integer.
    for (const char* number : {"", "12x", "1.5", "2147483648"}) {
        EXPECT_EQ(EncryptString::parseInteger(number), 0) << number;
    }
}

TEST_F(Profile, StartsWith500CoinsAndKeepsTheWalletEnciphered) {
    EXPECT_EQ(GamePref::getCoin(), 500);
    EXPECT_EQ(GamePref::getDiamond(), 0);
    // Reading the starting balance does not write it.
    EXPECT_FALSE(prefs().has("temphanddata"));

    GamePref::addCoin(734);
    GamePref::addDiamond(500);
    // After the restart the balances have to come from the store: 500 + 734 is 1234.
    restart();

    EXPECT_EQ(prefs().getString("temphanddata"), EncryptString::SimpleEncrypt("1234"));
    EXPECT_EQ(prefs().getString("diamond"), EncryptString::SimpleEncrypt("500"));
    EXPECT_EQ(GamePref::getCoin(), 1234);
    EXPECT_EQ(GamePref::getDiamond(), 500);
}

TEST_F(Profile, ReadsTheLegacyBalanceOnlyWithoutAReadableNewOne) {
    prefs().setString("Coin", "1234");
    EXPECT_EQ(GamePref::getCoin(), 1234);

    // This stores a zero under the new key. Zero is a readable balance, so the old entry, which
    // still says 1234, is not consulted again.
    GamePref::addCoin(-1234);
    EXPECT_EQ(GamePref::getCoin(), 0) << "spent coins must stay spent";

    // The first is not Base64; the second deciphers properly but holds no number. Both count as
    // unreadable.
    for (const std::string& damaged : {std::string("???"), EncryptString::SimpleEncrypt("many")}) {
        prefs().setString("temphanddata", damaged);
        EXPECT_EQ(GamePref::getCoin(), 1234);
    }
    prefs().remove("Coin");
    // The damaged entry is still there, so this is not a new profile and the 500 starting coins
    // are not granted.
    EXPECT_EQ(GamePref::getCoin(), 0);
}

TEST_F(Profile, SumsStopAtZeroAndAtTheirLimit) {
    const auto check = [](auto add, auto get) {
        using Limits = std::numeric_limits<decltype(get())>;
        add(1);
        add(Limits::max());
        EXPECT_EQ(get(), Limits::max());
        // The largest value plus the smallest is -1, which is raised to 0.
        add(Limits::min());
        EXPECT_EQ(get(), 0);
    };
    check(GamePref::addCoin, GamePref::getCoin);
    check(GamePref::addDiamond, GamePref::getDiamond);
    check(GamePref::addShield, GamePref::getShield);
}

TEST_F(Profile, KeepsTheBestScoreAndTheGuides) {
    for (const int score : {7, 12, 9}) GamePref::updateScore(score);
    EXPECT_EQ(GamePref::getScore(), 12);

    GuidePref::isStartGuided.setValue(true);
    GuidePref::isAimingGuided.setValue(true);
    GuidePref::resetGuide();
    // The reset keeps this guide and clears the other.
    EXPECT_TRUE(GuidePref::isStartGuided.getValue());
    EXPECT_FALSE(GuidePref::isAimingGuided.getValue());

    // A stored 2 reads as false, so being nonzero is not enough.
    prefs().setInt("StartGuideKey", 2);
    EXPECT_FALSE(GuidePref::isStartGuided.getValue());
}

TEST_F(Profile, OrderedValuesRenewWhenTheDayChanges) {
    int draws = 0;
    const OrderIntegerPreference daily([&] { return ++draws; }, DayStamp::today, "daily", 0);
    const OrderPreference visit(DayStamp::today, "visit");

    EXPECT_TRUE(visit.hasNew());
    visit.Renew();
    EXPECT_EQ(prefs().getString("visit"), "15/06/2026");
    EXPECT_EQ(daily.getValue(), 1);

    // From noon this reaches 23:00 on the same day, and the next hour reaches midnight. The count
    // of draws shows that the value is drawn once a day and not at each reading.
    wallClock().shift(11h);
    EXPECT_FALSE(visit.hasNew());
    EXPECT_EQ(daily.getValue(), 1);

    wallClock().shift(1h);
    EXPECT_TRUE(visit.hasNew());
    EXPECT_EQ(daily.getValue(), 2);
}
