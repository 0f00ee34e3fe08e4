// The single-player fight itself, on both sides.

#include <map>
#include <set>

#include "battle/ai/AutomaticSpawnController.h"
#include "battle/ai/AutomaticStickmanController.h"
#include "battle/arena/MovableObject.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/modes/PlayingSceneController.h"
#include "battle/rig/StickmanUpdater.h"
#include "core/catalogue/ItemPref.h"
#include "core/catalogue/WeaponPref.h"
#include "core/prefs/GamePref.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "online/lobby/OnlineSceneManager.h"
#include "support/BattleTest.h"

namespace {

using Brain = AutomaticStickmanController;

/// Watches every frame for what the physics must never do.
class Referee : public Component {
public:
    int arrowsThroughLimbs = 0;
    int tornRagdolls = 0;

private:
    static constexpr int kNoticeableFrames = 3;

    struct Flight {
        Ref<ArrowController> arrow;
        Vec2 tip;
        /// Along x, where only a collision changes it.
        float speed = 0;
        /// Since its tip went into a limb without a collision.
        int framesInside = 0;
    };

    void lateUpdate() override {
        std::erase_if(flights_, [](const Flight& flight) { return !flight.arrow; });
        for (ArrowController* arrow : world().findAll<ArrowController>()) {
            if (!arrow->get<RigidBody>().simulated) continue;
            const auto known =
                std::ranges::find(flights_, arrow, [](auto& flight) { return flight.arrow.get(); });
            follow(known != flights_.end()
                       ? *known
                       : flights_.emplace_back(Flight{arrow, arrow->node().worldPosition()}));
        }
        const auto rigs = world().findAll<QuiverlingController>();
        framesTorn_ = std::ranges::any_of(rigs, isTorn) ? framesTorn_ + 1 : 0;
        if (framesTorn_ == kNoticeableFrames) ++tornRagdolls;
    }

    void follow(Flight& flight) {
        const Node& arrow = flight.arrow->node();
        const float speed = arrow.get<RigidBody>().velocity.x;
        const Vec2 from = std::exchange(flight.tip, arrow.worldPosition());
        const int victims = arrow.layer == layers::kArrowA ? layers::kStickmanB : layers::kStickmanA;
        const QueryFilter limbs{.layers = LayerMask{1} << victims, .triggers = false};
        const Vec2 step = flight.tip - from;
        if (speed != std::exchange(flight.speed, speed)) {
            flight.framesInside = 0;
        } else if (flight.framesInside > 0 ||
                   !physics().raycastAll(from, step, step.length(), limbs).empty()) {
            if (++flight.framesInside == kNoticeableFrames) ++arrowsThroughLimbs;
        }
    }

    static bool isTorn(const QuiverlingController* rig) {
        constexpr float kLimbThickness = 6;
        const auto gapes = [](const HingeJoint* joint) {
            const RigidBody* other = joint->connectedBody;
            return other && distance(joint->node().toWorld(joint->anchor),
                                     other->node().toWorld(joint->connectedAnchor)) > kLimbThickness;
        };
        return !rig->alive && std::ranges::any_of(rig->node().findAllBelow<HingeJoint>(), gapes);
    }

    std::vector<Flight> flights_;
    int framesTorn_ = 0;
};

class DuelTest : public BattleTest, public testing::WithParamInterface<const char*> {
protected:
    void startDuel(std::uint64_t seed = 1) {
        // What is stored has a say in the draws too, so each match gets a new profile.
        game.reset();
        std::filesystem::remove_all(profile.path());
        options.seed = seed;
        restart();
        skipTutorials();
        BattleTest::startDuel(GetParam());
    }

    static Referee& addReferee() { return world().addNode("Referee").add<Referee>(); }
    static int hitsTaken() { return static_cast<int>(player().healthChanges.size()); }
    static bool walks(const QuiverlingCharacter& fighter) {
        return fighter.node().findAbove<MovableObject>();
    }

    static void expectPerchUnder(const QuiverlingCharacter& fighter) {
        const Node& perch = fighter.node().parent()->child("Perch/Picture");
        EXPECT_LT(distance(perch.worldPosition(), fighter.node().worldPosition()), 1);
    }

    /// What the archers' tuning and the arena must be like after that many kills.
    static void expectRung(int kills) {
        const auto reached = [kills](int rung) { return kills >= rung ? 1 : 0; };
        EXPECT_EQ(Brain::perfectShotCountMin, 3 - reached(4) - reached(10));
        EXPECT_EQ(Brain::perfectShotCountMax, 6 - 2 * reached(4) - reached(10) - reached(15) - reached(20));
        EXPECT_EQ(Brain::shootDelay, kills >= 30 ? 3 : kills >= 10 ? 3.5f : 4.5f);
        EXPECT_EQ(match().barrierPanel->isActive(), kills >= 7);
        EXPECT_EQ(walks(player()), kills >= 12);
        EXPECT_EQ(walks(*archers().front()), kills >= 4);

        const auto spawners = world().findAll<AutomaticSpawnController>();
        EXPECT_EQ(std::ssize(spawners), 1 + reached(20));
        const auto isTough = [](const auto* spawner) {
            return spawner->node().child(0).template get<StickmanUpdater>().healthScale > 1;
        };
        EXPECT_EQ(std::ranges::count_if(spawners, isTough), reached(50) + reached(60));
    }
};

TEST_P(DuelTest, ABodyKillScoresOneAndAHeadshotTwoAndBothDropCoins) {
    startDuel();
    const std::int64_t coins = GamePref::getCoin();
    EXPECT_EQ(player().node().worldPosition().x < 0, GetParam() == std::string(scenes::kPlayingLeft));
    game->wait(1);
    snapshot(GetParam());

    Bot bot(*game);
    ASSERT_TRUE(bot.kill(Aim::Chest, 4));
    EXPECT_EQ(textAt("Score/Value"), "1");
    ASSERT_TRUE(bot.kill(Aim::Head, 1));
    EXPECT_EQ(textAt("Score/Value"), "3");
    EXPECT_EQ(match().atomscore, 2);

    game->wait(2.5f);
    EXPECT_EQ(textAt("Coins/Number"), std::to_string(coins + 10 + 15));
    EXPECT_EQ(PlayingSceneController::instance->collectedCoin, 10 + 15);
}

TEST_P(DuelTest, EveryBlowIsHeard) {
    using testing::Contains;
    using testing::StartsWith;
    startDuel();
    Bot bot(*game);
    audio().forgetPlayed();
    ASSERT_TRUE(bot.shoot(Aim::Chest));
    EXPECT_THAT(audio().played(), testing::IsSupersetOf({"aiming", "shoot", "arrow-flesh"}));
    EXPECT_THAT(audio().played(), Contains(StartsWith("behit")));

    audio().forgetPlayed();
    ASSERT_TRUE(bot.kill(Aim::Head, 2));
    EXPECT_THAT(audio().played(), testing::IsSupersetOf({"headshot", "arrow-flesh"}));
    EXPECT_THAT(audio().played(), Contains(StartsWith("die")));
    EXPECT_THAT(audio().played(), testing::Not(Contains(StartsWith("behit"))));

    // The player's heart beats once the archers have left it half its health.
    Brain::perfectShotCountMin = Brain::perfectShotCountMax = 1;
    player().health().setMaximumHealth(200);
    ASSERT_TRUE(waitUntil([] { return player().health().fraction() < 0.55f; }, 60));
    EXPECT_THAT(audio().played(), Contains(StartsWith("tim dap")));
}

TEST_P(DuelTest, TheBotClimbsEveryRungOfTheLadder) {
    startDuel();
    keepPlayerAlive();
    const Referee& referee = addReferee();
    Bot bot(*game);
    std::map<int, int> weaponAt;
    std::set<float> healths;

    while (match().atomscore < 64) {
        const int kills = match().atomscore;
        SCOPED_TRACE(kills);
        ASSERT_TRUE(bot.awaitEnemy());
        game->wait(0.5f);
        if (match().atomscore != kills) continue;  // An arrow that was still in the air has killed.
        expectRung(kills);
        expectPerchUnder(player());
        for (const QuiverlingCharacter* archer : archers()) {
            expectPerchUnder(*archer);
            healths.insert(archer->health().maximumHealth);
        }
        weaponAt[kills] = archers().front()->weaponID;
        if (kills == 7 || kills == 20) snapshot(fmt::format("{}-{}-kills", GetParam(), kills));
        ASSERT_TRUE(bot.kill(kills % 2 ? Aim::Head : Aim::Chest));
    }

    for (const auto& [kills, weapon] : std::map<int, int>{{5, 0}, {6, 3}, {10, 3}, {11, 4}, {16, 2}})
        EXPECT_EQ(weaponAt[kills], weapon) << kills;
    EXPECT_THAT(healths, testing::ElementsAre(100, 150));
    EXPECT_EQ(referee.tornRagdolls, 0);
    // The fallen are cleared away, with their isles and their arrows.
    game->wait(4);
    EXPECT_EQ(world().findAll<StickmanUpdater>().size(), 3u);
    EXPECT_EQ(game->fighters().size(), 3u);
}

TEST_P(DuelTest, ArchersStayAThreatAtEveryRung) {
    startDuel();
    keepPlayerAlive();
    for (const int kills : {0, 4, 7, 10, 12, 16, 20, 30, 45, 62}) {
        skipToKills(kills);
        awaitArcher();
        const int before = hitsTaken();
        game->wait(90);
        EXPECT_GE(hitsTaken() - before, 2) << "after " << kills << " kills";
        RecordProperty(fmt::format("hitsAt{}", kills), hitsTaken() - before);
    }
}

TEST_P(DuelTest, NineInTenAimedShotsHitAndThePhysicsHolds) {
    int shots = 0;
    int hits = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        startDuel(seed);
        keepPlayerAlive();
        const Referee& referee = addReferee();
        Brain::perfectShotCountMin = Brain::perfectShotCountMax = 1;
        QuiverlingCharacter& archer = awaitArcher();
        const ListenerId counting = archer.archer()->OnArrowShoot.add([&shots] { ++shots; });
        const int enough = shots + 3;
        ASSERT_TRUE(waitUntil([&] { return shots == enough; }, 30));
        archer.archer()->OnArrowShoot.remove(counting);
        game->wait(3);
        hits += hitsTaken();

        ASSERT_TRUE(Bot(*game).kill(seed % 2 ? Aim::Head : Aim::Chest, 6));
        game->wait(2);
        EXPECT_EQ(referee.arrowsThroughLimbs, 0);
        EXPECT_EQ(referee.tornRagdolls, 0);
    }
    EXPECT_GE(hits * 10, shots * 9);
    RecordProperty("hits", fmt::format("{} of {}", hits, shots));
}

TEST_P(DuelTest, APlayerWhoDoesNothingIsKilledAndTheArchersThenHoldFire) {
    startDuel();
    ASSERT_TRUE(waitUntil([] { return !match().playerAlive; }, 180));
    ASSERT_TRUE(waitUntil([&] { return canTap("resetGame"); }, 15));

    int shots = 0;
    awaitArcher().archer()->OnArrowShoot.add(match(), [&shots] { ++shots; });
    game->wait(20);
    EXPECT_EQ(shots, 0);
}

TEST_P(DuelTest, TheSameSeedGivesTheSameMatch) {
    const auto play = [&](std::uint64_t seed) {
        startDuel(seed);
        keepPlayerAlive();
        std::vector<float> trace;
        for (Bot bot(*game); match().atomscore < 8 && bot.kill(); game->wait(6)) {
            trace.push_back(static_cast<float>(gameTime().now()));
            for (const auto& fighter : game->fighters())
                trace.insert(trace.end(), {fighter.health, fighter.head.x, fighter.head.y});
        }
        return trace;
    };
    const std::vector<float> first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST_P(DuelTest, TheBarrierTurnsEveryOtherMinuteAndRestsUpright) {
    startDuel();
    const double start = gameTime().now();
    keepPlayerAlive();
    skipToKills(7);
    const Node& logs = match().barrierPanel->child("Logs");
    for (const auto& [time, turning] :
         {std::pair{55, false}, {62, true}, {118, true}, {126, false}, {182, true}}) {
        game->wait(static_cast<float>(start + time - gameTime().now()));
        EXPECT_EQ(std::fmod(logs.rotation(), 180.f) != 0, turning) << time;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, DuelTest, testing::Values(scenes::kPlayingLeft, scenes::kPlayingRight),
                         [](const auto& info) { return std::string(info.param); });

using ArcherTest = BattleTest;

TEST_F(ArcherTest, AFreezeCostsTheShotAndThawingStartsTheBeatAnew) {
    startDuel();
    QuiverlingCharacter& archer = awaitArcher();
    std::vector<double> shots;
    archer.archer()->OnArrowShoot.add(archer, [&shots] { shots.push_back(gameTime().now()); });
    game->wait(2);
    archer.setFreeze(true);
    game->wait(10);
    EXPECT_THAT(shots, testing::IsEmpty());

    archer.setFreeze(false);
    const double thaw = gameTime().now();
    ASSERT_TRUE(waitUntil([&] { return shots.size() == 2; }, 20));
    EXPECT_NEAR(shots[0] - thaw, 3.25, 0.3);
    EXPECT_NEAR(shots[1] - shots[0], 4.5 * archer.archer()->arrowLoadingTime / 0.2, 0.3);
}

TEST_F(ArcherTest, ATutorialsArcherStandsAtItsPlaceAndNeverShoots) {
    startDuel();
    auto& spawner = *world().find<AutomaticSpawnController>();
    spawner.setOriginPosition();
    const Vec2 place = awaitArcher().node().worldPosition();
    spawner.forGuide = true;
    skipToKills(1);
    EXPECT_EQ(awaitArcher().node().worldPosition(), place);
    game->wait(1);
    EXPECT_EQ(world().find<Brain>(), nullptr);
}

TEST_F(ArcherTest, TheSecondSpawnerStartsItsWeaponsOverOnlyInOnlinePlay) {
    for (const auto& [scene, second] :
         std::map<std::string, int>{{scenes::kPlayingRight, 19}, {scenes::kLoading, 0}}) {
        startDuel(scene);
        keepPlayerAlive();
        skipToKills(20);
        game->frame();
        EXPECT_THAT(world().findAll<AutomaticSpawnController>(),
                    testing::ElementsAre(testing::Field(&AutomaticSpawnController::score, 19),
                                         testing::Field(&AutomaticSpawnController::score, second)))
            << scene;
    }
}

TEST_F(ArcherTest, AVideoPickupDropsOnceInThirtyKillsWhileTwoKindsOfItemRunShort) {
    const char* const stocks[] = {ItemPref::healthKey, ItemPref::shieldKey, ItemPref::superdamageKey,
                                  ItemPref::freezeKey};
    for (const auto& [plentiful, drops] : {std::pair{0, 2}, {2, 2}, {3, 0}}) {
        SCOPED_TRACE(plentiful);
        for (int kind = 0; kind < 4; ++kind)
            GameIntegerPreference{stocks[kind]}.setValue(kind < plentiful ? 5 : 4);
        startDuel();
        keepPlayerAlive();
        Node& sky = PlayingSceneController::instance->videoRewardSpawner->node();
        sky.setActive(true);
        int dropped = 0;
        // The first falls between 11 and 29 kills, the second between 15 kills later and 59.
        while (match().atomscore < 59) {
            awaitArcher();
            game->frame();
            const int before = sky.childCount();
            archers().front()->die();
            dropped += sky.childCount() - before;
        }
        EXPECT_EQ(dropped, drops);
    }
}

TEST_F(ArcherTest, AStoredWeaponOutsideTheTableGivesTheBow) {
    GameIntegerPreference{WeaponPref::weaponActiveKey}.setValue(99);
    startDuel();
    EXPECT_EQ(player().weaponID, 0);
}

}  // namespace
