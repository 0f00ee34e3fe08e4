/*
 * These tests follow components whose work is spread over frames: tweens, a time stop shared by
 * screens, the back key, a delayed callback, an action queue and a view kept across scenes. The
 * tween fixture records each value and notice in order, so a test can compare the whole run. The
 * remaining tests work on the plain engine fixture.
 */
#include "core/util/DelayCallback.h"
#include "core/util/DontDestroyOnLoadView.h"
#include "core/util/EscapeDetector.h"
#include "core/util/SequenceAction.h"
#include "core/util/StopTimeRegister.h"
#include "core/util/TweenAction.h"
#include "core/util/TweenActionFixedUpdate.h"
#include "core/util/TweenNumber.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::FloatNear;

namespace {

class Tweens : public EngineTest {
protected:
    // The node goes while what its tweens write to is still there.
    ~Tweens() override { engine.reset(); }

    /// From 10 to 20.
    TweenAction& addTween(float duration, Curve curve = {}) {
        auto& tween = TweenAction::addTweenAction(host, record, {10, 20}, duration, std::move(curve));
        // The notices are attached after the tween has been created, which is early enough because
        // the start is announced later than that.
        tween.onStart = [this] { notices += "start "; };
        tween.onFinish = [this] { notices += "finish "; };
        tween.onDestroy = [this] { notices += "destroy"; };
        return tween;
    }

    Node& host = world().addNode("host");
    std::vector<float> values;
    std::string notices;
    TweenAction::Action record = [this](float value) { values.push_back(value); };
};

using FrameServices = EngineTest;

}  // namespace

TEST_F(Tweens, FollowTheirCurveAndEndExactly) {
    // The curve peaks at 1.2, which from 10 to 20 gives 10 + 1.2 * 10 = 22. Overshoot is passed on
    // uncut, yet the last value is exactly 20.
    addTween(0.5f, {{0, 0}, {0.8f, 1.2f}, {1, 1}});
    wait(1);
    EXPECT_EQ(values.front(), 10);
    EXPECT_NEAR(std::ranges::max(values), 22, 0.01);
    EXPECT_EQ(values.back(), 20);
    EXPECT_EQ(notices, "start finish destroy");
    EXPECT_FALSE(host.find<TweenAction>());
}

TEST_F(Tweens, WaitOutAPauseUnlessTheyIgnoreIt) {
    gameTime().scale = 0;
    // Even a tween of no duration reports only its first value during a pause; the end value waits
    // until time runs or the pause is ignored.
    auto& tween = addTween(0);
    wait(1);
    EXPECT_THAT(values, ElementsAre(10));
    tween.ignoreTimeScale(true);
    frames();
    EXPECT_THAT(values, ElementsAre(10, 20));
}

TEST_F(Tweens, CapAHitchAndCanBeCancelled) {
    auto& tween = addTween(1).ignoreTimeScale(true);
    // The half-second frame below counts as only 0.03 of the one-second tween, so the value moves
    // from 10 to 10.3 and not to 15.
    tween.clampDeltaTime = 0.03f;
    engine->runFrame(0.5f);
    // Removal skips the finish notice and the end value, but the destroy notice still comes.
    tween.remove();
    wait(2);
    EXPECT_THAT(values, ElementsAre(10, FloatNear(10.3f, 1e-4f)));
    EXPECT_EQ(notices, "start destroy");
}

TEST_F(Tweens, DoNotRunTwiceWhenTheirNodeIsCloned) {
    addTween(0.1f);
    // A copied tween that ran would write into the same notices and double them.
    instantiate(host, nullptr);
    wait(1);
    EXPECT_EQ(notices, "start finish destroy");
}

TEST_F(Tweens, CanMoveWithThePhysics) {
    // Five units over 2.5 fixed steps make 2 per step: 0, 2, 4, and then a last step cut short at
    // 5.
    TweenActionFixedUpdate::addTweenAction(host, record, {0, 5}, 2.5f * GameTime::kFixedStep);
    wait(1);
    EXPECT_THAT(values, ElementsAre(0, FloatNear(2, 1e-4f), FloatNear(4, 1e-4f), 5));
}

TEST_F(Tweens, ANumberJumpsSilentlyAndGlidesEvenly) {
    auto& number = TweenNumber::tweenNumber(host, 3);
    number.onParamChanged.add(record);
    // A duration of 0 sets the number without telling listeners, so 10 is missing from the values.
    // The glide then covers 5 in 2.5 frames, or 2 per frame: 12, 14, 15.
    number.setValueTo(10, 0);
    frames();
    number.setValueTo(15, 2.5f * kFrame);
    wait(1);
    EXPECT_THAT(values, ElementsAre(FloatNear(12, 1e-4f), FloatNear(14, 1e-4f), 15));
}

TEST_F(FrameServices, TimeStandsUntilTheLastStoppingScreenCloses) {
    Node& pause = world().addNode("pause").add<StopTimeRegister>().node();
    Node& shop = world().addNode("shop").add<StopTimeRegister>().node();
    // One screen is hidden and the other destroyed, so both ways of closing must give up their
    // hold on time, and the first alone must not restart it.
    pause.setActive(false);
    EXPECT_EQ(gameTime().scale, 0);
    shop.destroy();
    frames();
    EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(FrameServices, EachBackPressClosesOnlyTheForemostScreen) {
    std::string closed;
    // The higher order goes first, and between equals the one added last, so the presses close a,
    // then c, then b.
    for (const auto& [name, order] : {std::pair{"a", 5}, {"b", 0}, {"c", 0}}) {
        Node& screen = world().addNode(name);
        screen.add<EscapeDetector>(order).onEscape.add([&] {
            closed += screen.name;
            screen.setActive(false);
        });
    }
    // The strings accumulate; the fourth press finds no open screen and changes nothing.
    for (const char* expected : {"a", "ac", "acb", "acb"}) {
        send(Key::Escape);
        frames();
        EXPECT_EQ(closed, expected);
    }
}

TEST_F(FrameServices, ADelayedCallbackComesOnceEvenInAPause) {
    gameTime().scale = 0;
    int calls = 0;
    // The delay keeps its default, which the checks place between 0.9 and 2.9 seconds of real
    // time. The reference is empty afterwards because the component removes itself.
    const Ref callback = world().addNode("host").add<DelayCallback>();
    callback->onTimeFinished.add([&] { ++calls; });
    wait(0.9f);
    EXPECT_EQ(calls, 0);
    wait(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(callback);
}

TEST_F(FrameServices, AnActionQueuedByAnotherWaitsForTheNextStep) {
    std::string ran;
    // Both actions are queued before a runner exists. Adding the runner empties the queue at once,
    // which runs "a", while "b", queued during that pass, waits for a later one.
    SequenceAction::addAction([&] { SequenceAction::addAction([&] { ran += 'b'; }); });
    SequenceAction::addAction([&] { ran += 'a'; });
    world().addNode("runner").add<SequenceAction>();
    EXPECT_EQ(ran, "a");
    frames(2);
    EXPECT_EQ(ran, "ab");
}

TEST_F(FrameServices, AKeptViewOutlivesTheCopiesOfLaterScenes) {
    world().addScene("scene", [](Node& root) { root.addChild("view").add<DontDestroyOnLoadView>(); });
    world().loadScene("scene");
    frames();
    const Ref first = world().find<DontDestroyOnLoadView>();
    // The reload builds a second view beside the kept one, and it is the newcomer that has to go.
    world().reloadScene();
    frames(2);
    EXPECT_THAT(world().findAll<DontDestroyOnLoadView>(), ElementsAre(first.get()));
}
