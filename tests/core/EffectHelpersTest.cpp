/*
 * These tests cover small helpers for texts and effects: a counting label, a relay for skeleton
 * notices, and components that show, release or break off particle bursts. All of them hang their
 * objects on one shared node, advance simulated time, and check what was heard, where a burst lies
 * and when it is gone.
 */
#include "core/ui/ChangeText.h"
#include "core/ui/effects/BottleBreakAnimationController.h"
#include "core/ui/effects/CordelAnimationEvent.h"
#include "core/ui/effects/ParticlesToWorldspace.h"
#include "core/ui/effects/RandomParticle.h"
#include "engine/draw/Text.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

class EffectHelpersTest : public EngineTest {
protected:
    // The node is switched off before it gets its particle system, so the burst stays dormant
    // until a test or the helper under test wakes it.
    static Node& addInactiveBurst(Node& parent) {
        Node& burst = parent.addChild("Burst");
        burst.setActive(false);
        auto& particles = burst.add<ParticleSystem>();
        particles.bursts = {{0, 3}};
        particles.duration = 0.1f;
        return burst;
    }

    Node& node = world().addNode("Helper");
};

TEST_F(EffectHelpersTest, AddValueCountsOnlyAWholeNumber) {
    auto& counter = node.add<ChangeText>();
    counter.text = node.add<Text>();
    // Text that is not wholly a number stays as it is, and so does a number outside the int range:
    // 2147483648 is refused although adding -1 would bring it back into range. The last row starts
    // in range but its sum would overflow, so it is left alone too.
    const struct {
        const char* before;
        int add;
        const char* after;
    } cases[] = {{"95", 5, "100"},
                 {"95", -100, "-5"},
                 {"9 lives", 1, "9 lives"},
                 {"", 1, ""},
                 {"2147483648", -1, "2147483648"},
                 {"2147483647", 1, "2147483647"}};
    for (const auto& each : cases) {
        counter.changeText(each.before);
        counter.addValue(each.add);
        EXPECT_EQ(counter.text->text, each.after);
    }
}

TEST_F(EffectHelpersTest, ASkeletonsNoticesArePassedOnInAPauseOnlyInRealTime) {
    gameTime().scale = 0;
    for (const bool scaled : {true, false}) {
        Node& figure = node.addChild("Figure");
        // The figure sleeps until the relay has its animator and listeners, so the start notice
        // cannot be missed.
        figure.setActive(false);
        auto& relay = figure.add<CordelAnimationEvent>();
        relay.Anim = figure.add<SkeletonAnimator>().addClip("wave", AnimationClip().lasting(0.5f));
        relay.Anim->setAnimation(0, "wave", false);
        relay.UseTimeScale = scaled;
        std::string heard;
        relay.OnAnimationStart.add([&] { heard += "start"; });
        relay.OnAnimationComplete.add([&] { heard += " complete"; });
        relay.OnAnimationFinish.add([&] { heard += " finish"; });
        figure.setActive(true);
        wait(1);
        // The clip lasts half a second and the wait a full one. At time scale 0 the scaled relay
        // hears only the start, while the unscaled one hears the clip to its end.
        EXPECT_EQ(heard, scaled ? "start" : "start complete finish");
        figure.destroy();
    }
}

TEST_F(EffectHelpersTest, FireworksBurstOnTheDiagonalEachPeriodAndAgainWhenShownAgain) {
    addInactiveBurst(node.at({50, 50}).sized({200, 100}));
    node.add<RandomParticle>();
    for (int showing = 0; showing < 2; ++showing) {
        // The sounds of the first showing are dropped, so each pass counts its own and the second
        // proves that the bursts resume.
        audio().forgetPlayed();
        node.setActive(true);
        wait(10);
        EXPECT_NEAR(std::ranges::count(audio().played(), "FireWork"), 10, 1);
        const auto bursts = node.findAllBelow<ParticleSystem>();
        // After ten seconds at most two bursts may remain, so finished ones must not pile up.
        EXPECT_THAT(bursts.size(), testing::AnyOf(1u, 2u));
        for (const ParticleSystem* burst : bursts) {
            const Vec2 place = burst->node().position();
            // The node is 200 by 100, so points on its diagonal have x equal to twice y, with x
            // from -100 to 100.
            EXPECT_NEAR(place.x, 2 * place.y, 0.01f);
            EXPECT_LE(std::abs(place.x), 100);
        }
        node.setActive(false);
    }
}

TEST_F(EffectHelpersTest, ReleasedParticlesOutliveTheirCarrier) {
    const Ref<Node> smoke = addInactiveBurst(node.at({30, 40}));
    smoke->setActive(true);
    auto& release = node.add<ParticlesToWorldspace>();
    release.LifeTime = 1;
    release.ReleaseParticles();
    // The smoke must have left its carrier by now, or it would be destroyed along with it. Its own
    // LifeTime of 1 then decides: it is there after 0.9 seconds and gone after 1.1.
    node.destroy();
    wait(0.9f);
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->worldPosition(), Vec2(30, 40));
    wait(0.2f);
    EXPECT_FALSE(smoke);
}

TEST_F(EffectHelpersTest, ABottleBreaksOnItsCanvasButNotInItsFirstHalfSecond) {
    node.add<Canvas>();
    Node& bottle = node.addChild("Bottle").at({70, 20});
    auto& controller = bottle.add<BottleBreakAnimationController>();
    controller.image = bottle.add<Image>();
    controller.BottleBreakAnimation = addInactiveBurst(bottle).add<BottleBreakAnimation>();

    // Ending the shot 0.4 seconds into the bottle's life hides the image but must not release a
    // burst.
    wait(0.4f);
    controller.EndShoot();
    EXPECT_FALSE(controller.image->isEnabled());
    EXPECT_FALSE(node.findChild("Burst"));

    controller.StartShoot();
    EXPECT_TRUE(controller.image->isEnabled());
    // This brings the bottle's age to 0.6 seconds. The half second counts from its creation, since
    // only 0.2 seconds have passed since StartShoot.
    wait(0.2f);
    controller.EndShoot();
    // The burst now hangs on the canvas node, so it outlives the bottle and keeps its place, and
    // it is gone 1.1 seconds after the break.
    bottle.destroy();
    wait(0.5f);
    EXPECT_EQ(node.child("Burst").worldPosition(), Vec2(70, 20));
    wait(0.6f);
    EXPECT_EQ(node.childCount(), 0);
}

}  // namespace
