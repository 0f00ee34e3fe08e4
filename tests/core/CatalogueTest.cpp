/*
 * Checks the shop's characters, weapons, items and chests, whose built-in tables are combined with
 * what the profile has stored. Purchases, choices and prices are written to the preferences and
 * read back, some of them after a restart. Many tests put damaged or outdated values there and
 * expect the built-in table or a default instead. Character ownership also depends on the wall
 * clock, which the tests move by hand.
 */
#include <limits>

#include "core/catalogue/ItemPref.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/ShopChestList.h"
#include "core/catalogue/WeaponPref.h"
#include "core/prefs/GamePref.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;
using std::chrono::days;

namespace {

// These are places in the character table, so they must change along with its rows.
enum Character { kRookie = 0, kSanta = 1, kWitch = 3, kChevalier = 4, kCowboy = 5 };

const ShopArmorList::Armor& armor(int index) {
    return ShopArmorList::armors().at(index);
}

using Characters = EngineTest;
using Weapons = EngineTest;
using Chests = EngineTest;

}  // namespace

TEST_F(Characters, AreOwnedForAYearFromTheirPurchase) {
    for (const auto& character : ShopArmorList::armors()) {
        EXPECT_EQ(character.isHasBought(), character.index == kRookie) << character.ID;
    }
    armor(kSanta).pref().buy();
    EXPECT_EQ(prefs().getString("santapref"), "63917121600000");

    // Ownership runs from the purchase up to, but not including, 365 days later. The clock goes to
    // one minute before it, then to 364 days, 23 hours and 59 minutes after it, and then to the
    // full year.
    wallClock().shift(-1min);
    EXPECT_FALSE(armor(kSanta).isHasBought()) << "the clock is before the purchase";
    wallClock().shift(days(365));
    EXPECT_TRUE(armor(kSanta).isHasBought());
    wallClock().shift(1min);
    EXPECT_FALSE(armor(kSanta).isHasBought());
}

TEST_F(Characters, AnUnreadablePurchaseNeverHappened) {
    // No text, a word, a number too large for 64 bits, and the smallest 64-bit number, which could
    // overflow when the age is worked out. The rookie is owned whatever its entry says.
    for (const char* moment : {"", "yesterday", "99999999999999999999", "-9223372036854775808"}) {
        prefs().setString("santapref", moment);
        prefs().setString("nonepref", moment);
        EXPECT_FALSE(armor(kSanta).isHasBought()) << moment;
        EXPECT_TRUE(armor(kRookie).isHasBought()) << moment;
    }
}

TEST_F(Characters, AnExpiredOneGivesWayToTheDearestOwned) {
    const auto worn = [] { return ShopArmorList::getCurrentArmor().index; };
    armor(kCowboy).pref().buy();
    ShopArmorList::setCurrentArmor(kCowboy);
    EXPECT_EQ(worn(), kCowboy);

    // The choice of the cowboy stays stored, but its year is over. Until another character is
    // bought only the rookie is left, and from then on the dearest one owned is worn without being
    // chosen.
    wallClock().shift(days(366));
    EXPECT_EQ(worn(), kRookie);
    armor(kWitch).pref().buy();
    EXPECT_EQ(worn(), kWitch) << "of equal coin prices, the later one";
    armor(kSanta).pref().buy();
    EXPECT_EQ(worn(), kSanta);

    // Unlike an expired choice, these do not fall back to the dearest one, although Santa is still
    // owned.
    for (const int index : {-1, 0, 11}) {
        ShopArmorList::setCurrentArmor(index);
        EXPECT_EQ(worn(), kRookie);
    }
}

TEST_F(Characters, ATrialLastsOneBattle) {
    ShopArmorList::setWeaponTrial(kChevalier);
    EXPECT_EQ(ShopArmorList::GetNextUseArmor(), kChevalier);

    // The first update ends the trial's use but keeps its index, so it can still be asked which
    // one was tried. The second clears it to -1.
    ShopArmorList::UpdateWeaponTrial();
    EXPECT_EQ(ShopArmorList::getWeaponTrial(), kChevalier);
    EXPECT_EQ(ShopArmorList::GetNextUseArmor(), kRookie);

    ShopArmorList::UpdateWeaponTrial();
    EXPECT_EQ(ShopArmorList::getWeaponTrial(), -1);
}

TEST_F(Characters, AShortPriceAnswerAppliesWhatItHasAndIsStored) {
    ShopArmorList::armors();
    // The answer has no row for the rookie, so its first row belongs to character 1. The
    // characters without a row keep their prices, such as the 9000 of character 2.
    GlobalCoinFunction::returncharacterValue({{.Coin = 11, .DiamondPrice = 22, .VideoView = 33}});

    // The table in use and the stored one must agree.
    for (const auto& list : {ShopArmorList::armors(), ShopArmorList::getArmorsInformation()}) {
        EXPECT_EQ(std::tuple(list[1].price, list[1].DiamondPrice, list[1].video), std::tuple(11, 22, 33));
        EXPECT_EQ(list[0].price, 0);
        EXPECT_EQ(list[2].price, 9000);
    }
}

TEST_F(Characters, AStoredCatalogueThatIsNotSoundIsIgnored) {
    auto cheap = ShopArmorList::armors();
    // A price of 1 marks the stored list: if it were accepted, Santa would cost 1 and not the
    // built-in 7500.
    cheap[kSanta].price = 1;
    const auto santaPrice = [] { return ShopArmorList::getArmorsInformation().at(kSanta).price; };

    using List = decltype(cheap);
    // Each spoiler breaks one rule: the number of rows, the index matching the place, an ID that
    // is not empty, a price not below zero, and a rookie that does not expire.
    const std::function<void(List&)> spoilers[] = {
        [](List& list) { list.pop_back(); },          [](List& list) { list[3].index = 99; },
        [](List& list) { list[3].ID.clear(); },       [](List& list) { list[3].price = -5; },
        [](List& list) { list[0].expiryTime = 100; },
    };
    for (const auto& spoil : spoilers) {
        // A fresh copy for each round, so that a list is refused for its one fault and not for an
        // earlier one.
        List spoilt = cheap;
        spoil(spoilt);
        ShopArmorList::updateArmorsInformation(spoilt);
        EXPECT_EQ(santaPrice(), 7500);
    }
    // Broken JSON, JSON that is no list, and a list whose rows have no fields.
    for (const char* text : {"[{", "42", "[{},{},{},{},{},{},{},{},{},{},{}]"}) {
        prefs().setString("ArmorsInformation", text);
        EXPECT_EQ(santaPrice(), 7500) << text;
    }
}

TEST_F(Weapons, CostTheirExactPriceAndAreEquippedApart) {
    // The table is the run's, so it is looked up again after a restart.
    const auto racket = []() -> const WeaponPref::WeaponProperty& { return WeaponPref::weapons()[3]; };
    // Leaves the profile exactly one coin short of the price, so the next purchase must fail and
    // one more coin must be enough.
    GamePref::addCoin(racket().price - GamePref::getCoin() - 1);
    EXPECT_FALSE(racket().buy(false));
    EXPECT_FALSE(racket().isTakeOwn());

    GamePref::addCoin(1);
    EXPECT_TRUE(racket().buy(false));
    // With true the weapon is handed over without payment: the racket has already taken the last
    // coin.
    EXPECT_TRUE(WeaponPref::weapons()[5].buy(true));
    restart();
    EXPECT_EQ(GamePref::getCoin(), 0);
    for (const auto& weapon : WeaponPref::weapons()) {
        EXPECT_EQ(weapon.isTakeOwn(), weapon.index == 0 || weapon.index == 3 || weapon.index == 5);
    }

    // Buying does not equip: the choice stays at weapon 0 until setActive().
    EXPECT_EQ(WeaponPref::GetNextUseWeapon(), 0);
    racket().setActive();
    EXPECT_EQ(WeaponPref::getCurrentActiveWeapon(), &racket());
    // One past the last row names no weapon, and the answer is -1 and not weapon 0.
    prefs().setInt("WP.a", static_cast<int>(WeaponPref::weapons().size()));
    EXPECT_EQ(WeaponPref::GetNextUseWeapon(), -1);
}

TEST_F(Weapons, AStoredChoiceStillEquipsTheWeaponThatItWasMadeFor) {
    // Profiles hold the equipped weapon by its place in the catalogue: a row moved or taken out would hand
    // those who equipped it another weapon.
    const char* shipped[] = {"Quiverling1",    "StickmanAxe",     "StickmanKnife",     "StickmanTenis",
                             "StickmanSpear",  "StickmanGrenade", "StickmanMagicCard", "StickmanBrick",
                             "StickmanBottle", "StickmanShovel"};
    // Only the rows listed here are held in place. Weapons may be added after them, but are not
    // covered until their names join the list in the same order.
    for (int stored = 0; stored < std::ssize(shipped); ++stored) {
        prefs().setInt("WP.a", stored);
        // None but the first has been bought here, so a stored choice is returned without regard
        // to ownership.
        const auto* equipped = WeaponPref::getCurrentActiveWeapon();
        ASSERT_NE(equipped, nullptr) << stored << " no longer names a weapon";
        EXPECT_EQ(equipped->resourceName, shipped[stored])
            << "a profile that stored " << stored << " for " << shipped[stored]
            << " would equip another weapon: a catalogue row never moves";
    }
}

TEST(WeaponIndexTables, TheChecksFindTheFirstRowPastTheEndOrNamedBefore) {
    constexpr int kLast = WeaponPref::kWeaponCount - 1;
    // Both answers are positions in the list, not weapon indices, and -1 means none. In the last
    // case weapon 2 comes back at row 3, before the last weapon comes back at row 4, so the answer
    // is 3.
    const struct {
        std::vector<int> rows;
        int stray;
        int repeated;
    } cases[] = {
        {{}, -1, -1},
        {{0, kLast}, -1, -1},
        {{0, kLast + 1, kLast + 2}, 1, -1},
        {{-1, 0}, 0, -1},
        {{kLast, 2, 0, 2, kLast}, -1, 3},
    };
    for (const auto& [rows, stray, repeated] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        EXPECT_EQ(WeaponPref::firstStrayWeapon(rows), stray) << "the first row that names no weapon";
        EXPECT_EQ(WeaponPref::firstRepeatedWeapon(rows), repeated)
            << "the first row that names a weapon again";
    }
}

TEST_F(Weapons, TheItemStockStartsAtOneAndNeverWraps) {
    EXPECT_EQ(ItemPref::getFreezeItem(), 1);
    // One is already in stock, so this sum would overflow. The stock stops at the largest int.
    ItemPref::addFreezeItem(std::numeric_limits<int>::max());
    EXPECT_EQ(ItemPref::getFreezeItem(), std::numeric_limits<int>::max());
    // The freeze count of GamePref is a separate number and does not move with the stock.
    EXPECT_EQ(GamePref::getFreeze(), 0);
}

TEST_F(Chests, TheFirstKindHeldIsAvailable) {
    const auto& chests = ShopChestList::chests();
    // Taking away one of the first kind leaves a new profile with no chest to offer, which is
    // answered with null.
    chests[0].addNumber(-1);
    EXPECT_EQ(ShopChestList::getAvailableChest(), nullptr);

    chests[2].addNumber(1);
    chests[1].addNumber(2);
    // The order of the kinds decides, not the number held or the order of adding. One chest of the
    // first kind then goes before two of the second.
    EXPECT_EQ(ShopChestList::getAvailableChest(), &chests[1]);
    chests[0].addNumber(1);
    EXPECT_EQ(ShopChestList::getAvailableChest(), &chests[0]);
}

TEST_F(Chests, TakeTheLatestPricesThatTheyWereGiven) {
    prefs().setString("ChestPrice", "not a list");
    EXPECT_THAT(ShopChestList::getPriceInformation(), testing::IsEmpty());
    // Asking for the chests replaces the unreadable text with a price row for each of the three
    // kinds.
    const auto& chests = ShopChestList::chests();
    EXPECT_EQ(ShopChestList::getPriceInformation().size(), 3u);

    // One row changes the first chest only, and the reference taken above shows it without a new
    // lookup. The percentage becomes the champion reward and the diamond price becomes the price,
    // while the second chest keeps its 2500 coins.
    ShopChestList::setPriceInformation({{.Coin = 7, .ArmorPercentage = 8.5f, .DiamondPrice = 9}});
    EXPECT_EQ(std::tuple(chests[0].RewardCoin, chests[0].RewardChampion, chests[0].price),
              std::tuple(7, 8.5f, 9));
    EXPECT_EQ(chests[1].RewardCoin, 2500);
    EXPECT_EQ(ShopChestList::getPriceInformation().at(0).Coin, 7);
}
