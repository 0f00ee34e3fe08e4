/*
 * Sets a player at x = 0 against an enemy at x = 200 and checks what hits, deaths and items do to
 * health, coins, achievements and sounds. The fixture listens on the enemy's holder and logs its
 * health changes with their reasons, and counts its deaths, so a test can compare the whole
 * sequence. Most damage comes from `shootAt`, which also lets the arrow land. `ItemEffectTest`
 * moves the same pair to the survival scene and also plays the online link, so item reports arrive
 * in the fixture itself.
 */
#include "battle/Duel.h"
#include "battle/fighter/BloodController.h"
#include "battle/fighter/CharacterDamageReceiver.h"
#include "battle/fighter/FreezeElement.h"
#include "battle/modes/PlayingSceneController.h"
#include "core/achievements/ArchievementList.h"
#include "core/prefs/GamePref.h"
#include "engine/audio/Audio.h"
#include "engine/effects/ParticleSystem.h"
#include "support/MockMenus.h"

using Reason = QuiverlingCharacter::HealthChangeType;
using testing::ElementsAre;
using testing::Pair;

class DamageTest : public Duel {
protected:
    explicit DamageTest(const char* scene = scenes::kPlayingLeft) : Duel(scene) {
        // Set before `enter()`, which activates the holder. The listeners come after it, so the
        // log starts empty once the enemy stands there.
        enemyPlace.dieforCoin = true;
        enemy = enter(enemyPlace);
        enemyPlace.onHealthChange.add(
            [this](float now, float, Reason why) { changes.emplace_back(now, why); });
        enemyPlace.onDie.add([this] { ++deaths; });
    }

    // The type has to be in the list, since the result of the search is used unchecked. Callers
    // compare two readings, so progress made earlier does not matter.
    static int progress(int type) {
        const auto& all = ArchievementList::instance().archievements;
        return std::ranges::find(all, type, [](const auto& info) { return info.type; })
            ->script()
            .pref()
            .getValue();
    }

    static constexpr Vec2 kEnemyChest{200, kChest - 6}, kEnemyHead{200, kHead};

    // These initialisers already use the stage, which exists because the `Duel` base is
    // constructed first. The enemy stays null until the constructor body lets it enter.
    Ref<QuiverlingCharacter> player = fighter({}, true);
    StickmanUpdater& enemyPlace = holder({200, 0}, false);
    Ref<QuiverlingCharacter> enemy;
    std::vector<std::pair<float, Reason>> changes;
    int deaths = 0;
};

TEST_F(DamageTest, AHeadshotTriplesTheDamageAndRaisesTheCoinForGood) {
    PlayingSceneController::playing = true;
    shootAt(*player, kEnemyChest);
    shootAt(*player, kEnemyHead);
    EXPECT_TRUE(enemy->lastHitHeadshot);
    EXPECT_TRUE(enemy->node().findChild("HeadshotTip"));

    // An arrow does 20 damage, so health goes 100, 80, then 20 after a tripled 60, then 0. The
    // killing arrow hits the chest, yet the kill pays 15: the raise from the earlier headshot is
    // kept.
    const auto coins = GamePref::getCoin();
    shootAt(*player, kEnemyChest);
    EXPECT_THAT(changes,
                ElementsAre(Pair(80, Reason::damage), Pair(20, Reason::headshot), Pair(0, Reason::damage)));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(GamePref::getCoin() - coins, 15);
}

TEST_F(DamageTest, ArrowsStayInTheBodyAndBloodSpurtsBackTowardsTheShooter) {
    shootAt(*player, kEnemyChest);
    shootAt(*enemy, {0, kChest - 6});
    for (const QuiverlingCharacter* victim : {player, enemy}) {
        const auto* blood = victim->node().findBelow<BloodController>();
        ASSERT_TRUE(blood);
        // The player's shooter is on the right and the enemy's on the left, hence the sign. Above
        // 0.9, the spurt is within about 26 degrees of level.
        EXPECT_GT(blood->node().toWorldVector({1, 0}).x * (victim == player ? 1 : -1), 0.9f);
        // The template's rate is 70, so a rate equal to the damage shows that the hit has set it.
        EXPECT_FLOAT_EQ(blood->node().findBelow<ParticleSystem>()->rate, kArrowDamage);
    }
    // Longer than the arrow template's lifetime of 4 s, so an arrow that is still there is kept by
    // the body.
    wait(6);
    EXPECT_TRUE(player->node().findBelow<ArrowController>());
    EXPECT_TRUE(enemy->node().findBelow<ArrowController>());
    EXPECT_FALSE(world().find<BloodController>());
}

TEST_F(DamageTest, AKillCountsOnceAndOnlyForThePlayer) {
    const int before = progress(ArchievementList::kKillEnemy);
    // With a delay of -1 the dead enemy is not cleared away, so the next shot still has a body to
    // strike.
    enemy->destroyDelay = enemyPlace.onDieDestroyTime = -1;
    // The super bow looses two arrows, so this is just enough health for one shot to take, and the
    // death must still count once.
    enemy->health().setMaximumHealth(2 * kArrowDamage);
    player->superArrow();
    shootAt(*player, kEnemyChest);
    ASSERT_EQ(deaths, 1);
    shootAt(*player, bone(*enemy->archer(), bones::Pelvis).worldPosition());
    EXPECT_EQ(progress(ArchievementList::kKillEnemy) - before, 1);

    // Now the enemy's side makes the kill, against a player with 1 health, and the player's count
    // must not move.
    QuiverlingCharacter& next = fighter({150, 0}, false);
    next.dieforCoin = true;
    player->health().setMaximumHealth(1);
    shootAt(next, {0, kChest});
    ASSERT_FALSE(player);
    EXPECT_EQ(progress(ArchievementList::kKillEnemy) - before, 1);
}

TEST_F(DamageTest, RaysAndBlastsAreNeverHeadshotsAndOnlyARayThatMeetsALimbPushes) {
    // The first ray runs at head height and meets the head, but takes a plain 10. The second
    // passes far above the fighter: it still takes 10, and clears the impact info. The blast takes
    // 67 from the remaining 80, leaving 13.
    enemy->beHit(10, {0, kHead}, {1000, 0});
    ASSERT_TRUE(enemy->lastImpactInfo);
    EXPECT_EQ(enemy->lastImpactInfo->Rigidbody->node().name, "Head_HHH");
    enemy->beHit(10, {0, 300}, {1000, 0});
    EXPECT_FALSE(enemy->lastImpactInfo);
    enemy->archer()->get<CharacterDamageReceiver>().beHit(67, nullptr);
    EXPECT_THAT(changes,
                ElementsAre(Pair(90, Reason::damage), Pair(80, Reason::damage), Pair(13, Reason::damage)));
}

TEST_F(DamageTest, AnOutrightDeathEmptiesTheBarOnceAndTheRagdollGoesASecondLater) {
    // Held separately because the rig leaves the fighter on death and lies directly under the
    // stage until it is removed.
    const Ref<QuiverlingController> rig = enemy->archer();
    enemy->addFreeze(false);
    frames();
    // The reason queued here is the one reported with the drop to 0. The second `die()` and the
    // healing after it must add nothing to the log.
    enemy->healthChanges.push_back(Reason::boom);
    enemy->die(nullptr, {});
    enemy->die();
    EXPECT_FALSE(enemy->addHealth(50));
    EXPECT_THAT(changes, ElementsAre(Pair(0, Reason::boom)));
    EXPECT_EQ(deaths, 1);
    wait(0.9f);
    EXPECT_EQ(rig->node().parent(), stage.get());
    wait(0.2f);
    EXPECT_FALSE(rig);
}

TEST_F(DamageTest, AnImmortalOnlyReportsItsDeath) {
    enemy->immortal = true;
    enemy->health().addHealth(-500);
    wait(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(enemy->isAlive());
}

TEST_F(DamageTest, TheHeartIsHeardAtLowHealth) {
    HealthController& health = player->health();
    health.lowHealthAlert = true;
    // The beats change just under 55 and just under 25: 25 still has the slower clip's name, 24
    // the other. Healing to 80 silences the heart, and so does death at 0.
    const std::pair<float, AudioClip> steps[] = {
        {56, {}}, {54, "tim dap 50"}, {25, "tim dap 50"}, {24, "tim dap 25"}, {80, {}}, {10, "tim dap 25"},
        {0, {}},
    };
    for (const auto& [left, beat] : steps) {
        // Adding the difference brings health to exactly `left`, whether the step goes up or down.
        health.addHealth(left - health.currentHealth);
        EXPECT_EQ(health.get<AudioSource>().clip, beat) << left;
        EXPECT_FLOAT_EQ(health.node().child("Top").scale().x, left / 100);
    }
}

class ItemEffectTest : public DamageTest, public OnlineMatchLink {
protected:
    ItemEffectTest() : DamageTest(scenes::kSurvival) {}

    void playerItem(OnlineItemType item, float health) override { reports.emplace_back(item, health); }

    /// Across the way from the hero's bow.
    Ref<Node> pickup(const std::string& name) {
        Node& item = stage->addChild(name).at({120, 65});
        item.layer = layers::kPickup;
        item.add<CircleCollider>(20).isTrigger = true;
        return item;
    }

    QuiverlingCharacter& hero = *player;
    std::vector<std::pair<OnlineItemType, float>> reports;
};

TEST_F(ItemEffectTest, OnlyEffectsThatTakePlaceAreReported) {
    EXPECT_FALSE(hero.addHealth(100));
    // From 25, healing by 25 gives 50 of 100, which is the 0.5 in the reports.
    hero.health().addHealth(-75);
    EXPECT_TRUE(hero.addHealth(25));
    EXPECT_TRUE(hero.addShield(false, true, 5));
    EXPECT_FALSE(hero.addShield(false, true, 5));
    // This shield takes effect although one is already up, but with its second argument false it
    // is missing from the reports below.
    EXPECT_TRUE(hero.addShield(true, false, 5));
    EXPECT_TRUE(hero.freezeEnemy(false));
    frames();
    EXPECT_FALSE(hero.freezeEnemy(false));
    EXPECT_TRUE(hero.superArrow());
    frames();
    EXPECT_EQ(std::ranges::count(audio().played(), "Freeze sound"), 1);
    EXPECT_EQ(std::ranges::count(audio().played(), "Super Arrow"), 1);
    EXPECT_THAT(reports,
                ElementsAre(Pair(OnlineItemType::health, 0.5f), Pair(OnlineItemType::shield, 0.5f),
                            Pair(OnlineItemType::freeze, 0.5f), Pair(OnlineItemType::superArrow, 0.5f)));
}

TEST_F(ItemEffectTest, AShieldStopsArrowsWhileItLastsButLetsItsOwnOut) {
    // Two shots use 1.8 s of the shield's 2 s, so both fly while it is up. After another 0.3 s it
    // is gone, and the third shot costs the enemy 20.
    enemy->addShield(false, false, 2);
    shootAt(hero, kEnemyChest);
    shootAt(*enemy, {0, kChest - 6});
    EXPECT_EQ(enemy->health().currentHealth, 100);
    EXPECT_EQ(hero.health().currentHealth, 80);
    wait(0.3f);
    EXPECT_FALSE(enemy->shield());
    shootAt(hero, kEnemyChest);
    EXPECT_EQ(enemy->health().currentHealth, 80);
}

TEST_F(ItemEffectTest, ARenewedFreezeStartsOverWithoutAThaw) {
    int thaws = 0;
    enemy->onUnfreeze.add([&] { ++thaws; });
    hero.freezeEnemy(false);
    wait(2);
    hero.freezeEnemy(true);
    // By now 4.9 s have passed since the first freeze but only 2.9 s since the second, which ends
    // by 3.1 s. A single thaw shows that the renewal did not end the first freeze on its way.
    wait(2.9f);
    EXPECT_TRUE(enemy->freeze());
    EXPECT_FALSE(hero.freeze());
    EXPECT_FALSE(enemy->archer()->anim().isEnabled());
    // The template places the effect at x = 4; the enemy faces left, so it is mirrored.
    EXPECT_EQ(enemy->node().child("freeze").position().x, -4);
    wait(0.2f);
    EXPECT_FALSE(enemy->freeze());
    EXPECT_EQ(thaws, 1);
}

TEST_F(ItemEffectTest, ArrowsTakeThePickupsThatTheyPassOnceEach) {
    // Strict, so a second reward call fails the test, although the super bow sends two arrows past
    // the same pickup.
    testing::StrictMock<MockMenus> menus;
    EXPECT_CALL(menus, potentialVideoReward());
    hero.forceUseVideoReward = false;
    const Ref<Node> shield = pickup("Big Shield"), video = pickup("VideoItem"), cloud = pickup("Cloud");
    hero.superArrow();
    // Drops the report of the super arrow itself, leaving only what the pickups cause.
    reports.clear();
    shootAt(hero, kEnemyChest);
    EXPECT_THAT(reports, ElementsAre(Pair(OnlineItemType::shield, 1)));
    EXPECT_FALSE(shield);
    EXPECT_FALSE(video);
    EXPECT_TRUE(cloud);
}
