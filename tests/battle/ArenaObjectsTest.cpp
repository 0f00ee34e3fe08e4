/*
 * Builds small worlds out of nodes and components, lets the engine run for a set time, and checks
 * where things ended up or whether they still exist. Tests of arena pieces go through `world()`
 * and `wait()`, so expected positions follow from speed times time. A `Ref` turns false once its
 * object is destroyed, which is how cut joints and killed bodies are seen. The last test needs no
 * engine, as it only calls a static function that maps a kill count to weapons.
 */
#include "battle/ai/AutomaticSpawnController.h"
#include "battle/arena/DestroyEverythingController.h"
#include "battle/arena/MovableObject.h"
#include "battle/arena/Teleport.h"
#include "battle/items/ItemSpawnController.h"
#include "battle/weapons/CollisionSoundController.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Joint.h"
#include "support/EngineTest.h"

namespace {

using ArenaObjectsTest = EngineTest;

TEST_F(ArenaObjectsTest, AMoverJoinsItsPathRunsItBackAndForthAndStopsWhereItIs) {
    Node& path = world().addNode("Path");
    for (const float y : {0.f, 120.f, 240.f}) path.addChild("Point").at({0, y});
    Node& walker = world().addNode("Walker").at({120, 0});
    auto& mover = walker.add<MovableObject>();
    mover.points = path;
    mover.speed = 120;
    mover.loopType = LoopType::pingPong;

    // The walker starts 120 units from the first point, so at speed 120 a second covers one leg:
    // to y = 0, then 120, then 240, and back to 120 because pingPong turns round at the end.
    for (const float y : {0.f, 120.f, 240.f, 120.f}) {
        wait(1);
        EXPECT_LT(distance(walker.position(), {0, y}), 5) << y;
    }
    mover.stopMove();
    const Vec2 stop = walker.position();
    wait(1);
    EXPECT_EQ(walker.position(), stop);
}

TEST_F(ArenaObjectsTest, ATeleportCutsOutsideJointsTravelsAndThenJumps) {
    Node& stations = world().addNode("Stations");
    stations.addChild("From").at({100, 0});
    stations.addChild("To").at({-50, 70});
    const auto& teleport = stations.add<TeleportController>();
    wait(0.1f);

    Node& content = world().addNode("Content");
    auto& inside = content.addChild("Inside").add<RigidBody>(BodyType::Static);
    Node& limb = content.addChild("Limb");
    limb.add<RigidBody>(BodyType::Static);
    const Ref<Joint> kept = limb.add<FixedJoint>();
    kept->connectedBody = inside;
    const Ref<Joint> cut = limb.add<HingeJoint>();
    cut->connectedBody = world().addNode("Outside").add<RigidBody>(BodyType::Static);
    auto& container = content.add<TeleportContainer>();
    container.from = teleport.stations[0];
    container.to = teleport.stations[1];
    container.fromSpeed = 100;

    // At speed 100, half a second covers 50 of the 100 units to "From". The trip ends after a
    // second, so by 1.5 s the jump to "To" is done, and that position is exact.
    wait(0.5f);
    EXPECT_NEAR(content.position().x, 50, 2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(cut);
    wait(1);
    EXPECT_EQ(content.position(), Vec2(-50, 70));
}

TEST_F(ArenaObjectsTest, ABouncingBallIsHeardAtMostOncePerQuietPeriod) {
    for (const auto& [period, heardOnce] : {std::pair(0.f, false), {60.f, true}}) {
        SCOPED_TRACE(period);
        restart();
        world().addNode("Floor").at({0, -100}).add<BoxCollider>(Vec2{400, 20});
        Node& ball = world().addNode("Ball");
        ball.add<RigidBody>();
        ball.add<CircleCollider>(10).material =
            std::make_shared<PhysicsMaterial>(PhysicsMaterial{.bounciness = 0.8f});
        auto& sound = ball.add<CollisionSoundController>();
        sound.AudioSource = ball.add<AudioSource>();
        sound.Clip = "bounce";
        sound.ImpactVelocityRange = {40, 400};
        sound.MinimumSoundPeriod = period;

        wait(4);
        // The longer period of 60 s outlasts the 4 s run, so a second bounce must stay silent.
        // With period 0 the first check would also pass on no sound at all, which the second one
        // rules out.
        const auto heard = std::ranges::count(audio().played(), std::string("bounce"));
        EXPECT_EQ(heard == 1, heardOnce) << heard;
        EXPECT_GE(heard, 1);
    }
}

TEST_F(ArenaObjectsTest, AKillZoneDestroysTheWholeBodyThatFallsIntoIt) {
    for (const bool trigger : {true, false}) {
        Node& zone = world().addNode("Zone").at({0, -100});
        zone.add<BoxCollider>(Vec2{100, 20}).isTrigger = trigger;
        zone.add<DestroyEverythingController>();
        const Ref<Node> ball = world().addNode("Ball");
        ball->add<RigidBody>();
        // The collider sits on a child while the body is on the parent, so destroying only the
        // node that was touched would leave `ball` alive.
        ball->addChild("Shape").add<CircleCollider>(5.f);
        wait(1);
        EXPECT_FALSE(ball) << trigger;
        zone.destroy();
    }
}

TEST_F(ArenaObjectsTest, ItemsDropOnScheduleAlongTheTopEdgeAndWaitWhileHeld) {
    Node& item = world().addNode("Item").sized({20, 30});
    item.setActive(false);
    Node& sky = world().addNode("Sky").sized({100, 50});
    sky.setActive(false);
    auto& spawner = sky.add<ItemSpawnController>();
    spawner.items = {item};
    spawner.delayFirst = spawner.delayRangeMin = spawner.delayRangeMax = 1;
    sky.setActive(true);

    wait(10.5f);
    ASSERT_EQ(sky.childCount(), 10);
    // The sky is 50 high about its centre, so its top edge is y = 25, where the items' lower edges
    // start. An item 20 wide stays within a sky 100 wide if its centre is at most 50 - 10 = 40
    // from the middle.
    for (const Node* pickup : sky.children()) {
        EXPECT_EQ(pickup->worldRect().min.y, 25);
        EXPECT_LE(std::abs(pickup->position().x), 40);
    }
    spawner.stopAll();
    wait(5);
    EXPECT_EQ(sky.childCount(), 10);
    // Drops missed during the 5 s hold are not made up: one item comes at once, not five.
    spawner.enableAll();
    wait(0.1f);
    EXPECT_EQ(sky.childCount(), 11);
}

TEST(ArcherWeapons, ChangeEveryFiveKillsAndGrowEverMoreRandom) {
    // The rows sit on both sides of a change: 5 kills still give {0} and 6 give {3}, so a band
    // includes its upper multiple of five.
    const std::pair<int, std::vector<int>> rows[] = {
        {5, {0}},      {6, {3}},      {15, {4}},     {20, {2}},     {25, {1}}, {26, {6, -1}},
        {35, {7, -1}}, {36, {5, -1}}, {45, {6, -1}}, {50, {5, -1}}, {51, {-1}}};
    for (const auto& [kills, weapons] : rows)
        EXPECT_EQ(AutomaticSpawnController::getAutomaticStickmanSpawnID(kills), weapons) << kills;
}

}  // namespace
