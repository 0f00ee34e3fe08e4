#include <set>

#include "battle/ai/AutomaticStickmanController.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/modes/PlayingSceneController.h"
#include "content/arenas/Airdrops.h"
#include "core/catalogue/ItemPref.h"
#include "core/prefs/GamePref.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Screen.h"
#include "support/BattleTest.h"

namespace {

using testing::Contains;
using testing::Not;
namespace drops = arena::drops;

class AirdropsTest : public BattleTest {
protected:
    /// A duel with an archer who does not shoot.
    void startPractice() {
        startDuel();
        world().find<AutomaticStickmanController>()->remove();
        game->wait(0.5f);
        audio().forgetPlayed();
    }

    static Ref<Node> drop(const char* name, Vec2 place) {
        Node& item = instantiate(name, world().findNode("World"));
        item.setWorldPosition(place);
        return item;
    }

    bool inReach(const Node& item) const {
        const Ballistics bow;
        return bow.solve(item.worldPosition() - game->fighters().front().bow, bow.fastest).has_value();
    }

    /// Shoots at full power, leading the fall.
    void shootAt(const Ref<Node>& item) {
        constexpr Vec2 kGrip{-100, 0};
        const Ballistics bow;
        const Vec2 velocity = item->get<RigidBody>().velocity;
        Ballistics::Shot shot{};
        game->press(kGrip);
        for (int frame = 0; frame < 20; ++frame) {
            const Vec2 mark = item->worldPosition() + velocity * (bow.releaseDelay + shot.flightSeconds);
            shot = bow.solve(mark - game->fighters().front().bow, bow.fastest).value();
            game->move(kGrip - shot.pull);
        }
        game->release(kGrip - shot.pull);
        game->wait(shot.flightSeconds + 0.15f);
    }
};

TEST_F(AirdropsTest, EveryKindFallsInSightAndWhatIsMissedGoes) {
    for (const char* scene : {scenes::kPlayingLeft, scenes::kPlayingRight}) {
        startMatch(scene);
        player().immortal = true;
        keepPlayerAlive();
        std::set<std::string> seen;
        const auto hasSeenAll = [&] {
            for (const auto* spawner : world().findAll<ItemSpawnController>()) {
                EXPECT_LE(spawner->node().childCount(), 2);
                for (const Node* item : spawner->node().children()) {
                    EXPECT_LT(std::abs(item->worldPosition().x), 400 - item->size().x / 2);
                    if (screen().view().contains(item->worldPosition())) seen.insert(item->name);
                }
            }
            player().addShield(true, false, 5);
            game->wait(1);
            return seen.size() == 5;
        };
        EXPECT_TRUE(waitUntil(hasSeenAll, 400));
        EXPECT_THAT(seen, Not(Contains(drops::kVideo)));
    }
}

TEST_F(AirdropsTest, AStoppedSpawnerHoldsItsPickupsAndTheDropThatIsDue) {
    startPractice();
    auto& spawner = world().findNode("World")->child("Pickups").get<ItemSpawnController>();
    spawner.node().setActive(true);
    spawner.genNewItem();
    const Node& first = spawner.node().child(0);
    EXPECT_FLOAT_EQ(first.worldRect().min.y, screen().view().max.y);

    game->wait(1);
    spawner.stopAll();
    const Vec2 held = first.worldPosition();
    game->wait(spawner.delayFirst + 1);
    EXPECT_EQ(first.worldPosition(), held);
    EXPECT_EQ(spawner.node().childCount(), 1);

    spawner.enableAll();
    game->wait(0.1f);
    EXPECT_LT(first.worldPosition().y, held.y);
    EXPECT_EQ(spawner.node().childCount(), 2);
}

TEST_F(AirdropsTest, APickupThatIsShotActsAtOnce) {
    const std::pair<const char*, bool (*)()> pickups[] = {
        {drops::kHealth, [] { return player().health().fraction() == 1; }},
        {drops::kSuperArrow, [] { return player().archer()->superArrow > 0; }},
        {drops::kShield, [] { return player().shield() != nullptr; }},
        {drops::kFreeze, [] { return archers().front()->freeze(); }},
    };
    for (const auto& [name, isInEffect] : pickups) {
        SCOPED_TRACE(name);
        startPractice();
        player().health().addHealth(-60);
        const Ref pickup = drop(name, {0, 130});
        shootAt(pickup);
        snapshot(std::string("shot-") + name);
        EXPECT_FALSE(pickup);
        EXPECT_TRUE(isInEffect());
        EXPECT_THAT(audio().played(), Contains("pickup"));
    }
}

TEST_F(AirdropsTest, AVideoPickupThatIsShotPlaysAVideoForAReward) {
    startPractice();
    ItemSpawnController& spawner = *PlayingSceneController::instance->videoRewardSpawner;
    spawner.node().setActive(true);
    spawner.genNewItem();
    // It drops from the top of the screen, which lies higher on a taller one, and comes into reach once it
    // has sunk below the steepest aim.
    const Ref<Node> pickup = spawner.node().child(0);
    ASSERT_TRUE(waitUntil([&] { return inReach(*pickup); }));
    snapshot("video-pickup");
    shootAt(pickup);
    EXPECT_EQ(gameTime().scale, 0);

    const std::int64_t coins = GamePref::getCoin();
    tap("collectButton");
    EXPECT_GT(GamePref::getCoin(), coins);
    EXPECT_EQ(textAt("health/Number/Text"), std::to_string(ItemPref::getHealthItem()));
}

TEST_F(AirdropsTest, AHealthPickupThatLandsOnAFighterHealsOnce) {
    startPractice();
    player().health().addHealth(-60);
    // So that a second healing would not be refused.
    player().health().onHealthChange.add(player(), [] { player().health().currentHealth = 40; });
    const Ref pickup = drop(drops::kHealth, game->fighters().front().chest);
    game->wait(0.1f);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(std::ranges::count(player().healthChanges, QuiverlingCharacter::HealthChangeType::buffHealth),
              1);
}

TEST_F(AirdropsTest, APickupSentToThePanelIsCountedAsItArrivesButNotStocked) {
    startPractice();
    player().forceUseItem = false;
    const Ref pickup = drop(drops::kShield, {0, 130});
    shootAt(pickup);
    EXPECT_EQ(GamePref::getShield(), 1);
    EXPECT_EQ(textAt("shield/number/text"), "");

    game->wait(0.7f);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(textAt("shield/number/text"), "1");
    EXPECT_EQ(ItemPref::getShieldItem(), 1);
    EXPECT_FALSE(player().shield());
}

TEST_F(AirdropsTest, ABombKillsWhateverTheHealthUnlessAShieldIsUp) {
    for (const bool shielded : {true, false}) {
        SCOPED_TRACE(shielded);
        startPractice();
        keepPlayerAlive();
        const Ref bomb = drop(drops::kBomb, {game->fighters().front().chest.x, 100});
        if (shielded) tap("Tray/shield");
        ASSERT_TRUE(waitUntil([&] { return !bomb->child("Smoke").isActive(); }));
        game->wait(0.12f);
        snapshot(shielded ? "bomb-shielded" : "bomb-deadly");
        EXPECT_EQ(match().playerAlive, shielded);
        EXPECT_THAT(audio().played(), Contains(shielded ? "explosion" : "explosion-hit"));
        EXPECT_THAT(audio().played(), Not(Contains(shielded ? "explosion-hit" : "explosion")));
        game->wait(1);
        EXPECT_FALSE(bomb);
    }
}

TEST_F(AirdropsTest, ABombThatIsShotTakesTheArrowAndTheArcherBesideIt) {
    startPractice();
    const Vec2 archer = game->fighters().back().chest;
    shootAt(drop(drops::kBomb, archer + Vec2{-60, 120}));
    EXPECT_EQ(match().atomscore, 1);
    EXPECT_TRUE(match().playerAlive);
    EXPECT_FALSE(world().find<ArrowController>());
}

}  // namespace
