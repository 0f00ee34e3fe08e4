/*
 * Checks how an arrow flies and what it does on impact. Tests take an arrow from the `Duel`
 * fixture, launch it, let time pass and then read its status, position or rotation. `hurl` removes
 * gravity and turning where a test needs an exact speed and angle of impact, while the flight
 * tests keep both. The expected numbers rest on the arrow template that `Duel` registers, such as
 * its length of 44 and its lifetime of 4 s.
 */
#include "battle/Duel.h"
#include "battle/Stage.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"

using Status = ArrowController::ArrowStatus;

class ArrowTest : public Duel {
protected:
    /// Its face is the line x = 100.
    Node& wall() { return stage->addChild("Wall").at({110, 0}).add<BoxCollider>(Vec2{20, 4000}).node(); }

    /// Sends a weightless arrow that does not turn along +x, with its shaft `skew` degrees off that.
    static void hurl(ArrowController& arrow, float speed, float skew = 0) {
        // The velocity is set after `shot()` so that it has the last word: the path stays along +x
        // whatever the skew of the shaft.
        arrow.node().setRotation(skew);
        arrow.rigidBody().gravityScale = 0;
        arrow.torqueScale = 0;
        arrow.shot(speed);
        arrow.rigidBody().velocity = {speed, 0};
    }
};

TEST_F(ArrowTest, SticksOnlyWhenFastAndStraightEnough) {
    struct Case {
        const char* what;
        float speed, skew;
        std::function<void(ArrowController&)> tune;
        bool sticks;
    };
    const auto plain = [](ArrowController&) {};
    // Neighbouring rows bracket a limit: between 65 and 75 for speed, and between 37 and 42
    // degrees for skew. The sharper arrows then stick at a speed or skew that fails without it.
    const Case cases[] = {
        {"just fast enough", 75, 0, plain, true},
        {"too slow", 65, 0, plain, false},
        {"a little askew", 800, 37, plain, true},
        {"too far askew", 800, 42, plain, false},
        {"slow but sharp", 40, 0, [](auto& arrow) { arrow.sharpness = 2; }, true},
        {"askew but infinitely sharp", 100, 80, [](auto& arrow) { arrow.sharpness = kInfinity; }, true},
        {"a tag that it bounces off", 800, 0, [](auto& arrow) { arrow.collidableTags = {"Stone"}; }, false},
        {"forced, whatever the tag", 30, 0,
         [](auto& arrow) { arrow.collidableTags = {"Stone"}, arrow.forceFixed = true; }, true},
        {"a tag that it passes through", 800, 0, [](auto& arrow) { arrow.ignoreTags = {"Stone"}; }, false},
    };
    wall().tag = "Stone";
    for (const Case& c : cases) {
        // The tip starts 15 units from the wall's face. Even the slowest arrow, at 30, gets there
        // in 0.5 s, within the wait of 0.8 s.
        ArrowController& arrow = arrowAt({85, 300}, 0);
        int hits = 0;
        arrow.onHit.add([&] { ++hits; });
        c.tune(arrow);
        hurl(arrow, c.speed, c.skew);
        wait(0.8f);
        EXPECT_EQ(hits, c.sticks ? 1 : 0) << c.what;
        EXPECT_EQ(arrow.status, c.sticks ? Status::fixedjoint : Status::simulating) << c.what;
        arrow.node().destroy();
    }
}

TEST_F(ArrowTest, SinksInWhereItsPathMetTheTargetAndLastsAnewFromThen) {
    Node& target = wall();
    const Ref<ArrowController> arrow = arrowAt({-700, 300}, 0);
    hurl(*arrow, 800);
    // The 800 units to the wall take 1 s. Counted from the launch, the lifetime of 4 s would be
    // over by now; counted from the hit, it ends at 5 s, between this check and the last one at
    // 5.1 s.
    wait(4.5f);
    ASSERT_TRUE(arrow);
    // The tip ends 0.3 of the arrow's length past the face: 100 + 13.2.
    EXPECT_THAT(arrow->node().worldPosition(), IsNear(Vec2(100 + 0.3f * 44, 300), 0.1f));
    EXPECT_EQ(arrow->node().parent(), &target);
    EXPECT_EQ(arrow->node().layer, layers::kStuckArrow);
    EXPECT_THAT(audio().played(), testing::ElementsAre("shoot", "arrowConnect"));
    wait(0.6f);
    EXPECT_FALSE(arrow);
}

TEST_F(ArrowTest, NosesAlongItsPathTheSameAtAnyFrameRateAndEitherFacing) {
    const auto rotationAfterTwoSeconds = [this](int rate, float facing) {
        ArrowController& arrow = arrowAt({0, 1000}, 45 * facing);
        arrow.node().setScale({facing, 1});
        arrow.shot(400);
        // Frames are run by hand to choose their length: 2 * rate frames of 1 / rate seconds make
        // 2 s at any rate.
        for (int i = 0; i < 2 * rate; ++i) engine->runFrame(1.f / static_cast<float>(rate));
        const Vec2 shaft = arrow.node().toWorldVector({1, 0});
        EXPECT_NEAR(wrapDegrees(shaft.angle() - arrow.rigidBody().velocity.angle()), 0, 8);
        arrow.node().destroy();
        // Multiplying by `facing` undoes the mirroring, so both directions can be compared with
        // `usual`.
        return arrow.node().worldRotation() * facing;
    };
    const float usual = rotationAfterTwoSeconds(60, 1);
    EXPECT_NEAR(rotationAfterTwoSeconds(20, 1), usual, 0.5f);
    EXPECT_NEAR(rotationAfterTwoSeconds(240, 1), usual, 0.5f);
    EXPECT_NEAR(rotationAfterTwoSeconds(60, -1), usual, 0.5f);
}

TEST_F(ArrowTest, SolvesTheSpeedThatReachesAPoint) {
    ArrowController& arrow = arrowAt({}, 0);
    const Vec2 start = centerOf(arrow.node());
    // At 45 degrees the level range is speed squared over gravity, so 300 for 450 units means a
    // gravity of 200. The 9000 units below would need about 1342, and the answer is capped at
    // `maxForce`.
    EXPECT_NEAR(arrow.angleToSpeedToDestination(45, start + Vec2{450, 0}), 300, 0.1f);
    EXPECT_NEAR(arrow.angleToSpeedToDestination(135, start + Vec2{-450, 0}), 300, 0.1f);
    EXPECT_EQ(arrow.angleToSpeedToDestination(45, start + Vec2{9000, 0}), arrow.maxForce);

    // NaN means that there is no answer. A point at (100, 100) lies above the line of a 10 degree
    // shot, which has risen only about 18 by then, so no speed reaches it.
    EXPECT_TRUE(std::isnan(arrow.angleToSpeedToDestination(45, ArrowController::kNoDestination)));
    EXPECT_TRUE(std::isnan(arrow.angleToSpeedToDestination(10, start + Vec2{100, 100})));
    EXPECT_TRUE(std::isnan(arrow.angleToSpeedToDestination(0, start + Vec2{100, -10})));
}

TEST_F(ArrowTest, AHeavierGravityScaleFliesTheSamePathFaster) {
    wall();
    const auto landing = [this](float scale) {
        // The scale is set on the template, so the arrow created next starts with it. The shape of
        // a path depends on speed squared over gravity, so four times the gravity needs twice the
        // speed to land in the same place.
        auto& model = *resources().loadTemplate<ArrowController>("Arrow");
        model.gravityScale = scale;
        ArrowController& arrow = arrowAt({-200, 300}, 20);
        EXPECT_FLOAT_EQ(arrow.realGravityScale(), model.realGravityScale());
        arrow.piercing = 0;
        arrow.shot(400);
        wait(1);
        return arrow.node().worldPosition();
    };
    const Vec2 usual = landing(1);
    EXPECT_THAT(landing(4), IsNear(usual, 3));
}
