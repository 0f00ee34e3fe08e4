/*
 * Checks the animation stack from the bottom up: easing and curves, then Animator with its layers,
 * queue, blends and events, then the state machine and the skeleton player built for whole
 * sequences. Most tests turn a single node, "Arm", at a steady rate, so its angle tells how far a
 * state has run and how strongly it counts. Clip events write to a shared journal that shows their
 * order. Frames are a sixtieth of a second unless a test gives their length itself.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/StateAnimator.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

constexpr float kClose = 1e-3f;

/// Turns "Arm" evenly.
AnimationClip turn(float from, float to, float length = 1, Wrap wrap = Wrap::Once) {
    return AnimationClip(wrap).rotation("Arm", {{0, from}, {length, to}});
}

// Keeps one angle and loops, so the state never ends by itself.
AnimationClip hold(float degrees) {
    return turn(degrees, degrees, 1, Wrap::Loop);
}

class AnimationTest : public EngineTest {
protected:
    AnimationClip::Callback note(const char* line) {
        return [this, line](Node&) { journal.emplace_back(line); };
    }

    Node& rig = world().addNode("Rig");
    Node& arm = rig.addChild("Arm");
    std::vector<std::string> journal;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 1000;
    // The loop stops at OutBounce, so an ease declared after it would go untested. Step is left
    // out because it is a jump by design.
    for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        if (ease == Ease::Step) continue;
        for (int i = 0; i < kSteps; ++i) {
            // A limit of 0.02 over a thousandth of the range allows slopes up to 20.
            ASSERT_NEAR(eased(ease, float(i) / kSteps), eased(ease, float(i + 1) / kSteps), 0.02f)
                << index << " at " << i;
        }
    }
}

TEST(CurveTest, EasesIntoEachKeyAndIsLevelOutside) {
    // An ease belongs to the key it leads to. At time 2 the way to the second key is half done,
    // and squared that is a quarter: 10 + 0.25 * 10 = 12.5. Step keeps 20 until time 4 is reached.
    const Curve curve{{1, 10}, {3, 20, Ease::InQuad}, {4, 0, Ease::Step}};
    for (const auto& [time, value] : {std::pair{0.f, 10.f}, {2, 12.5f}, {3, 20}, {3.9f, 20}, {4, 0}, {9, 0}})
        EXPECT_FLOAT_EQ(curve.evaluate(time), value) << time;
    EXPECT_GT(Curve(Ease::OutBack).evaluate(0.6f), 1);
}

TEST_F(AnimationTest, HigherLayersTakeTheirWeightFirstForEachNumber) {
    Node& leg = rig.addChild("Leg");
    auto& animator = rig.add<Animator>();
    animator.addClip("Idle", hold(10).rotation("Leg", {{0, 5}})).weight = 0.1f;
    auto& aim = animator.addClip("Aim", hold(50));
    aim.layer = 2;

    animator.play("Idle");
    frames();
    EXPECT_NEAR(arm.rotation(), 10, kClose) << "alone, a light state poses fully";

    animator.play("Aim");
    frames();
    EXPECT_NEAR(arm.rotation(), 50, kClose);
    // Only Idle moves the leg, so Aim's full weight on the arm takes nothing away here.
    EXPECT_NEAR(leg.rotation(), 5, kClose);

    aim.weight = 0.25f;
    animator.state("Idle").weight = 1;
    animator.sample();
    // Aim takes its quarter first and Idle gets what remains: 0.25 * 50 + 0.75 * 10 = 20.
    EXPECT_NEAR(arm.rotation(), 20, kClose);
}

TEST_F(AnimationTest, AScrubbedStateStaysWhereItIsPutEvenAtItsEnd) {
    auto& animator = rig.add<Animator>();
    auto& aim = animator.addClip("Aim", turn(0, 80, 2).event(1, note("passed")));
    // With no speed, time changes only by being set. Going from 0.25 to 1 and back to 0 crosses
    // the event both ways, and it must stay silent.
    aim.speed = 0;
    animator.play("Aim");
    for (const float fraction : {0.25f, 1.f, 0.f}) {
        aim.setNormalizedTime(fraction);
        animator.sample();
        EXPECT_NEAR(arm.rotation(), 80 * fraction, kClose);
        frames(5);
        EXPECT_NEAR(arm.rotation(), 80 * fraction, kClose);
        // Even at fraction 1 a state that plays once is not taken for finished.
        EXPECT_TRUE(animator.isPlaying("Aim"));
    }
    EXPECT_THAT(journal, ElementsAre());
}

TEST_F(AnimationTest, WrapDecidesWhatFollowsTheEnd) {
    const struct {
        Wrap wrap;
        float degrees;
        bool playing;
    } cases[] = {{Wrap::Once, 100, false},
                 {Wrap::Hold, 100, true},
                 {Wrap::Loop, 25, true},
                 {Wrap::PingPong, 75, true}};
    auto& animator = rig.add<Animator>();
    for (const auto& each : cases) {
        // Adding a clip under the same name replaces the previous one. After 1.25 of 1 second,
        // Loop is 0.25 into its second pass, and PingPong is on its way back at 0.75.
        animator.addClip("Turn", turn(0, 100, 1, each.wrap));
        animator.play("Turn");
        wait(1.25f);
        EXPECT_NEAR(arm.rotation(), each.degrees, 0.01f);
        EXPECT_EQ(animator.isPlaying("Turn"), each.playing);
    }
}

TEST_F(AnimationTest, AQueuedStateWaitsForItsOwnLayerOnlyAndCanBeCalledOff) {
    auto& animator = rig.add<Animator>();
    animator.addClip("Idle", hold(0));
    animator.addClip("Shot", turn(0, 90, 0.5f));
    // On another layer and without end: if the queue waited for it too, Idle would never begin.
    animator.addClip("Walk", AnimationClip(Wrap::Loop).lasting(1)).layer = 4;
    animator.play("Walk");

    for (const bool calledOff : {false, true}) {
        animator.play("Shot");
        animator.queue("Idle");
        wait(0.4f);
        EXPECT_FALSE(animator.isPlaying("Idle"));
        // Stopping a state that has not started yet takes it out of the queue.
        if (calledOff) animator.stop("Idle");
        wait(0.2f);
        EXPECT_EQ(animator.isPlaying("Idle"), !calledOff);
    }
    EXPECT_TRUE(animator.isPlaying("Walk"));
}

TEST_F(AnimationTest, ABlendHidesTheJumpAndEndsEvenAfterAShorterClip) {
    auto& animator = rig.add<Animator>(hold(170));
    animator.addClip("Flick", turn(-170, -170, 0.05f));
    frames();
    animator.crossFade("Flick", 0.5f);
    wait(0.25f);
    // From 170 to -170 is 20 degrees across 180 and 340 the other way. The midpoint may be written
    // as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(arm.rotation()), 180, 0.1f) << "halfway, the short way round";
    // Flick lasts 0.05 seconds and is long over, but the blend still has to run its full half
    // second.
    wait(0.3f);
    EXPECT_NEAR(arm.rotation(), -170, kClose);
}

TEST_F(AnimationTest, FollowsItsClockAndStandsStillWhileDisabled) {
    auto& animator = rig.add<Animator>(turn(0, 60));
    gameTime().scale = 0;
    frames(10);
    EXPECT_EQ(arm.rotation(), 0);
    animator.timeBase = TimeBase::Real;
    frames(10);
    animator.setEnabled(false);
    frames(10);
    animator.setEnabled(true);
    frames(10);
    // One degree per frame: only the two runs of 10 frames on real time while enabled count.
    EXPECT_NEAR(arm.rotation(), 20, kClose);
}

TEST_F(AnimationTest, EventsComeOncePerPassInOrderEvenInOneLongFrame) {
    rig.add<Animator>(
        AnimationClip(Wrap::Loop).event(1, note("end")).event(0.5f, note("middle")).event(0, note("start")),
        TimeBase::Real);
    engine->runFrame(0.75f);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("start", "middle"));
    // Goes from 0.75 to 1.625 in one step, past the end at 1, the new start at 1 and the middle at
    // 1.5. The events were added in reverse, so the order comes from their times.
    engine->runFrame(0.875f);
    EXPECT_THAT(journal, ElementsAre("end", "start", "middle"));
}

TEST_F(AnimationTest, AnEventMayRemoveItsClipAndDestroyItsNode) {
    const Ref<Node> watched = rig;
    // The first callback removes the clip that owns it while that clip's events are being handed
    // out, and the second destroys the node. The third is due at the same moment and must no
    // longer be called.
    rig.add<Animator>(turn(0, 1, 0.1f)
                          .event(0.1f, [](Node& root) { root.get<Animator>().removeClip("Default"); })
                          .event(0.1f, [](Node& root) { root.destroy(); })
                          .event(0.1f, note("too late")));
    wait(0.2f);
    EXPECT_FALSE(watched);
    EXPECT_THAT(journal, ElementsAre());
}

TEST_F(AnimationTest, TracksFollowNodesThatComeAndGo) {
    // A track whose node does not exist yet is no error; it takes hold when the node appears.
    rig.add<Animator>(hold(30).rotation("Arm/Bow", {{0, 7}}));
    frames();
    Node& bow = arm.addChild("Bow");
    frames();
    EXPECT_EQ(bow.rotation(), 7);

    bow.setParent(nullptr);
    // Set to another angle so that a track still holding on to the old node would show.
    bow.setRotation(0);
    arm.destroy();
    Node& newArm = rig.addChild("Arm");
    frames(2);
    EXPECT_EQ(newArm.rotation(), 30);
    EXPECT_EQ(bow.rotation(), 0) << "it has left the rig";
}

// Offsets count from the place where a node was put, not from where the animation has moved it.
// The clone goes on from frame 10 and ends at 0 + 20. Had it taken its shifted position as its
// base, it would end at 30.
TEST_F(AnimationTest, AClonePosesItsOwnNodesAroundItsOwnPlace) {
    rig.at({100, 0}).add<Animator>(turn(0, 60).offset("", {{0, {0, 0}}, {1, {0, 60}}}));
    frames(10);
    Node& copy = instantiate(rig, nullptr);
    Node& moved = instantiate(rig, nullptr).at({-5, 200});
    rig.get<Animator>().stopAll();
    frames(10);
    EXPECT_NEAR(arm.rotation(), 10, kClose);
    EXPECT_NEAR(copy.child("Arm").rotation(), 20, kClose);
    EXPECT_THAT(copy.position(), IsNear(Vec2(100, 20), kClose));
    // Being moved after cloning sets a new base, so the whole offset of 20 is added to 200.
    EXPECT_THAT(moved.position(), IsNear(Vec2(-5, 220), kClose));
}

TEST_F(AnimationTest, AnimatesOpacitySwitchesAndCustomNumbers) {
    rig.add<Animator>(
        AnimationClip()
            .opacity("", {{0, 0}, {1, 1}})
            .active("Arm", {{0, false}, {0.6f, true}})
            .value("Arm", "width", [](Node& node, float width) { node.setWidth(width); }, {{0, 0}, {1, 8}}));
    wait(0.5f);
    EXPECT_NEAR(rig.get<OpacityGroup>().alpha, 0.5f, kClose);
    // The width is written although the arm is still inactive.
    EXPECT_NEAR(arm.size().x, 4, kClose);
    EXPECT_FALSE(arm.isActive());
    wait(0.2f);
    EXPECT_TRUE(arm.isActive());
}

class StateAnimatorTest : public AnimationTest {
protected:
    StateAnimatorTest() {
        // The rig is off before any state exists, so nothing plays while the machine is being
        // built. The first state, hidden, is the one it starts in; its event turns the rig off,
        // which is how closing ends.
        rig.setActive(false);
        animator.state("hidden", AnimationClip().event(0, [](Node& root) { root.setActive(false); }))
            .state("opening", turn(10, 20, 0.5f))
            .state("open", hold(25))
            .state("closing", turn(20, 0, 0.5f))
            .state("hurt", turn(90, 60, 0.5f).event(0, note("ouch")))
            .when("hidden", "opening", "show", true)
            .after("opening", "open")
            .when("open", "closing", "show", false)
            .after("closing", "hidden")
            .onTrigger(StateAnimator::kAny, "hurt", "hit");
    }

    StateAnimator& animator = rig.add<StateAnimator>();
};

TEST_F(StateAnimatorTest, RunsThroughItsStatesAndStartsOverWhenShownAgain) {
    for (int round = 0; round < 2; ++round) {
        rig.setActive(true);
        // Has to come before the next frame, while the machine is still in its hidden state.
        animator.set("show", true);
        frames();
        EXPECT_EQ(arm.rotation(), 10);
        wait(0.6f);
        EXPECT_EQ(animator.currentState(), "open");
        animator.set("show", false);
        wait(0.6f);
        EXPECT_FALSE(rig.isActive());
    }
}

TEST_F(StateAnimatorTest, ActivatedAfterTheAnimationStepItIsStillDrawnInItsFirstPose) {
    animator.set("show", true);
    // The event switches the rig on in the middle of the animation step. The callback passed to
    // runFrame then sees what is drawn in that same frame, where an unposed arm would still be at
    // 0.
    world().addNode("Opener").add<Animator>(AnimationClip().event(0, [this](Node&) { rig.setActive(true); }));
    float drawn = 0;
    engine->runFrame(kFrame, [&] { drawn = arm.rotation(); });
    EXPECT_EQ(drawn, 10);
}

TEST_F(StateAnimatorTest, ATriggerIsUsedOnceAndRestartsItsState) {
    animator.set("show", true);
    rig.setActive(true);
    for (int hit = 0; hit < 2; ++hit) {
        animator.trigger("hit");
        wait(0.25f);
        // Halfway from 90 to 60, within about one frame. Without a restart the second hit would
        // find the arm at 60. The journal below shows that each trigger entered the state just
        // once.
        EXPECT_NEAR(arm.rotation(), 75, 1.1f);
    }
    EXPECT_THAT(journal, ElementsAre("ouch", "ouch"));
}

TEST_F(AnimationTest, ALoopThatGivesWayLeavesItsLastPose) {
    auto& skeleton = rig.add<SkeletonAnimator>();
    skeleton.addClip("intro", turn(0, 10, 0.5f)).addClip("rest", AnimationClip().lasting(1));
    skeleton.setAnimation(0, "intro", true);
    skeleton.queueAnimation(0, "rest", true);
    wait(1);
    // The next clip moves nothing, so the arm keeps what intro left: its end at 10, not the 0 of a
    // new pass.
    EXPECT_NEAR(arm.rotation(), 10, kClose);
}

TEST_F(AnimationTest, ASkeletonReportsItsAnimationsAsTheyFollowEachOther) {
    auto& skeleton = rig.add<SkeletonAnimator>();
    skeleton.addClip("intro", turn(0, 10, 0.5f))
        .addClip("idle", turn(0, 10))
        .addClip("skill", turn(0, 90, 0.5f));
    skeleton.onStart.add([&](const std::string& name) { journal.push_back("start " + name); });
    skeleton.onComplete.add([&](const std::string& name) { journal.push_back("complete " + name); });
    skeleton.onEnd.add([&](const std::string& name) { journal.push_back("end " + name); });

    skeleton.setAnimation(0, "intro", true);
    skeleton.queueAnimation(0, "idle", true);
    // Although intro loops, the queued clip replaces it after one pass at 0.5 seconds. The idle
    // passes then complete at 1.5 and 2.5.
    wait(2.7f);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("start intro", "complete intro", "end intro",
                                                        "start idle", "complete idle", "complete idle"));

    // At double speed the skill takes 0.25 seconds. Since it does not loop, it completes and ends,
    // leaving the track empty and the arm in its last pose.
    skeleton.timeScale = 2;
    skeleton.setAnimation(0, "skill", false);
    wait(0.3f);
    EXPECT_THAT(journal, ElementsAre("end idle", "start skill", "complete skill", "end skill"));
    EXPECT_NEAR(arm.rotation(), 90, kClose);
    EXPECT_EQ(skeleton.currentAnimation(0), "");

    // An unknown name is reported as a fault and does not throw at the caller.
    skeleton.setAnimation(0, "dance", false);
    EXPECT_THAT(takeFaults(), ElementsAre(testing::HasSubstr("dance")));
}

}  // namespace
