/*
 * Checks the achievements from the counting of an event to the payment of its reward. Events are
 * added through the list, which passes them to the achievements of that kind; a full count can be
 * claimed, and picking it pays coins and perhaps a chest. Daily counts depend on the wall clock,
 * so the tests shift it and restart the run to reach another day. The last two tests cover the
 * weapon that is drawn for the day.
 */
#include <limits>
#include <set>

#include "core/achievements/ArchievementList.h"
#include "core/achievements/OnlineTopAchievementPref.h"
#include "core/catalogue/ShopChestList.h"
#include "core/catalogue/WeaponPref.h"
#include "core/prefs/GamePref.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

using std::chrono::days;

namespace {

class Achievements : public EngineTest {
protected:
    // The name must be one of the list's script names, as the entry found is used straight away.
    const ArchievementInterface& named(const std::string& name) {
        return std::ranges::find(list.archievements, name, &ArchievementList::ArchievementInfo::scriptName)
            ->script();
    }

    ArchievementList& list = ArchievementList::instance();
};

}  // namespace

TEST_F(Achievements, EveryAssetIsWhole) {
    std::set<std::string> keys;
    for (const auto& entry : list.archievements) {
        SCOPED_TRACE(entry.scriptName);
        const ArchievementInterface& achievement = entry.script();
        // Two achievements with one key would share a stored count, and the set would then hold
        // fewer keys than the 31 expected.
        keys.insert(achievement.prefKey);
        EXPECT_THAT(achievement.description(), testing::ContainsRegex("[0-9]"));
        EXPECT_GT(achievement.getBonusCoin(), 0);
        // The signed size matters: a negative ID passes here, where an unsigned comparison would
        // turn it into a huge number.
        EXPECT_LT(achievement.chestID, std::ssize(ShopChestList::chests()));
        if (achievement.rewardOnceADay) {
            // The name of a daily achievement ends with its goal, as in KillEnemyArchievement50.
            EXPECT_TRUE(entry.scriptName.ends_with(std::to_string(achievement.maximumValue)));
        }
    }
    EXPECT_EQ(keys.size(), 31u);
    EXPECT_FALSE(list.hasUnClaimedAchievement());
}

TEST_F(Achievements, ADailyOnePaysOnceADay) {
    const auto& kills = named("KillEnemyArchievement50");
    // The result is true only for the call that reaches the goal: 49 is short of it, the 50th kill
    // reaches it, and the 51st is past it. All kinds of kill count together, so the one for 500
    // stands at 51.
    EXPECT_FALSE(list.addKillEnemyArchievement(49));
    EXPECT_TRUE(list.addKillEnemyArchievement(1));
    EXPECT_FALSE(list.addKillEnemyArchievement(1));
    EXPECT_TRUE(list.hasUnClaimedAchievement());
    EXPECT_EQ(named("KillEnemyArchievement500").pref().getValue(), 51);
    EXPECT_EQ(named("HeadshotArchievement30").pref().getValue(), 0);

    kills.setPicked();
    // The second pick pays nothing: a new profile's 500 coins grow by one bonus only.
    kills.setPicked();
    EXPECT_EQ(GamePref::getCoin(), 500 + kills.bonusCoins);
    EXPECT_FALSE(list.hasUnClaimedAchievement());

    // Added to 51 this would overflow, so the count must stop at the largest int.
    list.addKillEnemyArchievement(std::numeric_limits<int>::max());
    EXPECT_EQ(kills.pref().getValue(), std::numeric_limits<int>::max());
}

TEST_F(Achievements, OnlyDailyCountsStartAfreshAndOnlyOnANewDay) {
    list.addHeadshotArchievement(17);
    list.setOnlineTopAchievement(3);

    // A restart on the same day keeps the 17. Only the changed date below sets the count back to
    // 0.
    restart();
    EXPECT_EQ(named("HeadshotArchievement30").pref().getValue(), 17);

    restart();
    wallClock().shift(days(1));
    EXPECT_EQ(named("HeadshotArchievement30").pref().getValue(), 0);
    // Ranks count from 0, so rank 3 belongs to the fourth achievement. It is not a daily one and
    // stays claimable on the new day.
    EXPECT_TRUE(named("OnlineTopAchievement4").isClaimable());
}

TEST_F(Achievements, ATopRankPaysItsStoredAmountAndAChestEachTime) {
    // Rank 5 is the sixth place, and no achievement rewards it.
    list.setOnlineTopAchievement(5);
    EXPECT_FALSE(list.hasUnClaimedAchievement());

    // The stored amount decides the bonus, not the asset. The update then replaces it, and each
    // claim below pays 50000.
    prefs().setInt("OTA0", 1);
    const auto& first = named("OnlineTopAchievement1");
    EXPECT_EQ(first.getBonusCoin(), 1);
    OnlineTopAchievementPref::UpdateOnlineTopAchievement();

    // Both claims fall on the same day, so a rank has no daily limit: reaching it again makes it
    // claimable again.
    for (int claim = 0; claim < 2; ++claim) {
        list.setOnlineTopAchievement(0);
        EXPECT_TRUE(list.hasUnClaimedAchievement());
        first.setPicked();
        EXPECT_FALSE(list.hasUnClaimedAchievement());
    }
    EXPECT_EQ(GamePref::getCoin(), 500 + 2 * 50000);
    EXPECT_EQ(first.rewardedCount().getValue(), 2);
    EXPECT_EQ(ShopChestList::chests()[2].getNumber(), 2);
}

TEST_F(Achievements, ADaysWeaponThatDoesNotExistIsTheBow) {
    const auto& kills = named("UseWeaponKillEnemyArchievement30");
    const int pastTheLast = static_cast<int>(WeaponPref::weapons().size());
    // The first index on either side of the table. Both must fall back to weapon 0, in the text as
    // well.
    for (const int damaged : {-1, pastTheLast}) {
        prefs().setInt("Achievement_WeaponID", damaged);
        EXPECT_EQ(list.AchievementWeaponKillEnemy(), 0);
        EXPECT_THAT(kills.description(), testing::EndsWith(WeaponPref::weapons()[0].name));
    }
}

TEST_F(Achievements, TheDaysWeaponIsOwnedOrTheCheapestToBuy) {
    // Sixty days are drawn so that each candidate has a fair chance to turn up. The set keeps the
    // different weapons only.
    const auto weaponsOfTwoMonths = [&] {
        std::set<int> drawn;
        for (int day = 0; day < 60; ++day) {
            wallClock().shift(days(1));
            named("UseWeaponKillEnemyArchievement30").UpdateTodayAchievement();
            drawn.insert(list.AchievementWeaponKillEnemy());
        }
        return drawn;
    };
    // A new profile owns weapon 0, and 3 is the cheapest it lacks. Once 3 is owned, 8 takes that
    // place and joins the other two.
    EXPECT_THAT(weaponsOfTwoMonths(), testing::ElementsAre(0, 3));
    WeaponPref::weapons()[3].buy(true);
    EXPECT_THAT(weaponsOfTwoMonths(), testing::ElementsAre(0, 3, 8));

    for (const auto& weapon : WeaponPref::weapons()) weapon.buy(true);
    EXPECT_GT(weaponsOfTwoMonths().size(), 5u);
    EXPECT_THAT(named("UseWeaponKillEnemyArchievement30").description(),
                testing::EndsWith(WeaponPref::weapons()[list.AchievementWeaponKillEnemy()].name));
}
