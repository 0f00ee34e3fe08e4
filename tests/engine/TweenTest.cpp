/*
 * Checks that tweens reach the right value at the right time, finish as their loop type says, and
 * leave the node properly placed when they are stopped or overlap. The tests start a tween on one
 * shared node, let time pass with wait or frames, and compare positions or values with those
 * worked out from speed and duration.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    // The parent is off the origin so that world and local positions differ, and mixing them up
    // shows.
    Node& node = world().addNode("Parent").at({100, 0}).addChild("Mover");
};

TEST_F(TweenTest, MovesInTheWorldAtItsSpeedAfterItsDelayAndCompletesOnce) {
    int completions = 0;
    tween::moveTo(node, {100, 60}, {.speed = 120, .delay = 0.5f, .onComplete = [&] { ++completions; }});
    // After the delay of 0.5 s, 0.25 s remain, which at a speed of 120 makes 30 units.
    wait(0.75f);
    EXPECT_THAT(node.worldPosition(), IsNear(Vec2(100, 30), 0.01f));
    wait(1);
    EXPECT_EQ(node.position(), Vec2(0, 60));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(node.find<Tween>());

    tween::moveTo(node, node.worldPosition(), {.speed = 120, .onComplete = [&] { ++completions; }});
    frames();
    EXPECT_EQ(completions, 2) << "there already";
}

TEST_F(TweenTest, LoopTypeDecidesWhatFollowsTheEnd) {
    // With game time standing still, only a tween on real time can advance.
    gameTime().scale = 0;
    for (const auto& [loop, expected] :
         {std::pair{LoopType::none, 100.f}, {LoopType::loop, 25}, {LoopType::pingPong, 75}}) {
        float value = 0;
        tween::number(node, 0, 100, [&](float now) { value = now; },
                      {.loop = loop, .timeBase = TimeBase::Real});
        // A quarter past the end of a one-second run, the value has stayed at 100, started over to
        // 25 or turned back to 75.
        wait(1.25f);
        EXPECT_NEAR(value, expected, 0.01f);
        tween::stopAll(node);
    }
}

TEST_F(TweenTest, StoppedItStaysWhereItIsAndNeverCompletes) {
    tween::scaleTo(node, {3, 3}, {.onComplete = [] { ADD_FAILURE(); }});
    wait(0.5f);
    tween::stopAll(node);
    wait(1);
    EXPECT_THAT(node.scale(), IsNear(Vec2(2, 2), 0.01f));
}

TEST_F(TweenTest, APathMeetsEveryPointOnTimeWithoutAJump) {
    Vec2 last;
    const auto checkStep = [&] {
        EXPECT_LT(distance(std::exchange(last, node.worldPosition()), node.worldPosition()), 3);
    };
    // The repeated point makes a stretch of no length, which must cost no time. The rest is 120
    // and 60 units, so the end is reached after 1.5 s and the start again after 3 s.
    tween::path(node, {{0, 0}, {120, 0}, {120, 0}, {120, 60}},
                {.speed = 120, .loop = LoopType::pingPong, .onStep = checkStep});
    for (const auto& [time, point] :
         {std::pair{1.f, Vec2{120, 0}}, {0.5f, {120, 60}}, {0.5f, {120, 0}}, {1, {0, 0}}}) {
        wait(time);
        EXPECT_THAT(node.worldPosition(), IsNear(point, 0.1f));
    }
}

TEST_F(TweenTest, ShakesLeaveTheNodeInItsPlaceHoweverTheyEnd) {
    const Vec2 place{3.3f, 7.7f};
    const std::function<void()> endings[] = {
        [&] {
            tween::shake(node, {8, 8}, {.duration = 0.5f});
        },
        [&] { tween::stopAll(node); },
        [&] { node.setActive(false); },
    };
    node.at(place);
    for (const auto& end : endings) {
        tween::shake(node, {8, 8}, {.duration = 0.5f});
        frames(5);
        EXPECT_NE(node.position(), place);
        end();
        wait(0.6f);
        // The comparison is exact, so adding offsets and subtracting them again would not do if it
        // left a rounding error.
        EXPECT_EQ(node.position(), place);
    }
}

TEST_F(TweenTest, AShakeDoesNotShiftAnOffsetAnimation) {
    node.add<Animator>(AnimationClip().offset("", {{0, {0, 0}}, {0.3f, {0, 20}}, {0.6f, {0, 0}}}));
    tween::shake(node, {8, 8}, {.duration = 0.5f});
    wait(1);
    EXPECT_EQ(node.position(), Vec2(0, 0));
}

}  // namespace
