/*
 * Runs particle systems and trails for set times and compares what is still alive with counts and
 * distances worked out by hand. Each test hangs its effects on or below the fixture's one node,
 * and their state builds up over the waits, so the order of the steps matters.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "support/EngineTest.h"

namespace {

class EffectsTest : public EngineTest {
protected:
    Node& node = world().addNode("Effect");
};

TEST_F(EffectsTest, EmitsItsBurstsAndItsRateForItsDurationAndThenDiesOut) {
    auto& sparks = node.add<ParticleSystem>();
    sparks.bursts = {{0, 5}, {0.25f, 3}};
    sparks.rate = 21;
    sparks.duration = 0.5f;
    EXPECT_TRUE(sparks.isAlive()) << "before its first frame";
    wait(0.9f);
    // The rate gives 21 * 0.5 = 10.5, of which the 10 whole particles count.
    EXPECT_EQ(sparks.particleCount(), 5 + 3 + 10);
    wait(0.7f);
    EXPECT_FALSE(sparks.isAlive());

    sparks.play();
    frames();
    EXPECT_EQ(sparks.particleCount(), 5);
}

TEST_F(EffectsTest, ALoopRepeatsItsBurstsUpToTheBoundUntilItsParentIsStopped) {
    auto& parent = node.add<ParticleSystem>();
    auto& smoke = node.addChild("Smoke").add<ParticleSystem>();
    smoke.bursts = {{0, 4}};
    smoke.duration = 0.2f;
    smoke.looping = true;
    smoke.lifetime = 2;
    smoke.maxParticles = 14;
    wait(0.5f);
    // Bursts at 0, 0.2 and 0.4 s give 3 * 4; the next has room for only 2 below the bound of 14.
    EXPECT_EQ(smoke.particleCount(), 12);
    wait(1);
    EXPECT_EQ(smoke.particleCount(), 14);

    parent.stop();
    EXPECT_TRUE(parent.isAlive());
    EXPECT_EQ(instantiate(smoke, nullptr).particleCount(), 0);
    wait(2);
    EXPECT_FALSE(parent.isAlive());
}

TEST_F(EffectsTest, WorldParticlesLeaveAlongTheNodeAndStayBehindWhenItMoves) {
    node.at({100, 0}).setScale({-1, 1});
    auto& drops = node.add<ParticleSystem>();
    drops.bursts = {{0, 1}};
    drops.spread = 0;
    drops.speed = 60;
    drops.gravity = 80;
    frames();
    node.at({0, 500});
    frames(29);
    // Half a second after the burst: 100 - 60 * 0.5 = 70, as the mirrored node emits to the left,
    // and -80 * 0.25 / 2 = -10.
    EXPECT_THAT(drops.particleBounds().center(), IsNear(Vec2(70, -10), 0.5f));
}

TEST_F(EffectsTest, ATrailCoversItsLifetimeHoldsInAPauseAndFadesAtRest) {
    auto& trail = node.add<Trail>();
    for (int i = 0; i < 60; ++i) {
        node.setPosition(node.position() + Vec2{10, 0});
        frames();
    }
    gameTime().scale = 0;
    wait(1);
    // At 10 a frame, 150 is the path of 15 frames; the tolerance allows for one frame's step.
    EXPECT_NEAR(trail.length(), 150, 10.1f);
    EXPECT_EQ(instantiate(trail, nullptr).length(), 0);
    gameTime().scale = 1;
    wait(0.3f);
    EXPECT_EQ(trail.length(), 0);
}

}  // namespace
