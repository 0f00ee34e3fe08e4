/*
 * Checks when nodes, components, routines and events of the engine come to life, run and end.
 * Components and routines write their steps into one shared journal; the test runs frames by hand
 * and compares what was written. Taking the journal also empties it, so each comparison covers the
 * steps since the one before, and the fixture clears it ahead of each test.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> journal;

std::vector<std::string> takeJournal() {
    return std::exchange(journal, {});
}

/// Writes each step of its life into the journal.
class Probe : public Component {
public:
    Event<> onUpdate;
    Ref<Node> link;
    int pokes = 0;

    void poke(int times) { pokes += times; }

private:
    void note(const char* step) const { journal.push_back(node().name + " " + step); }

    void whenCreated() override { note("created"); }
    void whenEnabled() override { note("enabled"); }
    void whenDisabled() override { note("disabled"); }
    void whenDestroyed() override { note("destroyed"); }
    void firstFrame() override { note("first"); }
    // Raising an event here lets a test run its own code inside the update step.
    void update() override { onUpdate(); }
};

// Both parameters are values, so they live in the routine's frame until it resumes.
Routine noteAfter(Wait wait, std::string line) {
    co_await wait;
    journal.push_back(line);
}

class SceneTest : public EngineTest {
    void SetUp() override { journal.clear(); }
};

TEST_F(SceneTest, TreeComesToLifeParentsFirstAndOnlyOnceActive) {
    Node& parent = world().addNode("parent");
    parent.setActive(false);
    parent.add<Probe>();
    parent.addChild("child").add<Probe>();
    frames();
    EXPECT_THAT(takeJournal(), ElementsAre());

    // Activation creates and enables the whole branch at once, without a frame, whereas the
    // first-frame step waits for the next one.
    parent.setActive(true);
    EXPECT_THAT(takeJournal(),
                ElementsAre("parent created", "parent enabled", "child created", "child enabled"));
    frames(2);
    EXPECT_THAT(takeJournal(), ElementsAre("parent first", "child first"));

    // Destroying is a request: the callbacks run within the next frame, so the journal is still
    // empty right after the call.
    parent.destroy();
    EXPECT_THAT(takeJournal(), ElementsAre());
    frames();
    EXPECT_THAT(takeJournal(),
                ElementsAre("parent disabled", "parent destroyed", "child disabled", "child destroyed"));
}

TEST_F(SceneTest, StepsOfAFrameComeInOrder) {
    struct Steps : Component {
        void firstFrame() override {
            start(noteAfter(endOfFrame(), "end"));
            start(noteAfter(nextFrame(), "routine"));
        }
        void fixedUpdate() override { journal.emplace_back("fixed"); }
        void update() override { journal.emplace_back("update"); }
        void animate() override { journal.emplace_back("animate"); }
        void lateUpdate() override { journal.emplace_back("late"); }
    };
    world().addNode("steps").add<Steps>();
    engine->runFrame(kFrame, [] { journal.emplace_back("draw"); });
    // This frame is long enough for two fixed steps. The routine waiting for the next frame is
    // absent here and shows up below, between update and animate.
    EXPECT_THAT(takeJournal(), ElementsAre("fixed", "fixed", "update", "animate", "late", "draw", "end"));
    // Stopped game time leaves out the fixed steps, while the other steps still run.
    gameTime().scale = 0;
    frames();
    EXPECT_THAT(takeJournal(), ElementsAre("update", "routine", "animate", "late"));
}

TEST_F(SceneTest, CloneKeepsInnerLinksInsideAndOuterLinksOutside) {
    Probe& outsider = world().addNode("outsider").add<Probe>();
    resources().addTemplate("pair", [&](Node& root) {
        auto& source = root.add<Probe>();
        auto& target = root.addChild("target").add<Probe>();
        source.link = target.node();
        source.onUpdate.wire(target, &Probe::poke, 1);
        // The reference held by the lambda is redirected too when the template is copied, so the
        // poke lands on the copy's target: 1 + 10 = 11, and 0 on the template's own.
        source.onUpdate.wire([captured = Ref(target)] { captured->poke(10); });
        source.onUpdate.wire(outsider, &Probe::poke, 1);
        // A listener given by add is not carried into copies. Otherwise the outsider would count
        // 1001 instead of 1.
        source.onUpdate.add(outsider, [&] { outsider.poke(1000); });
    });
    Node& copy = instantiate("pair", nullptr);
    frames();

    EXPECT_EQ(copy.get<Probe>().link, &copy.child("target"));
    EXPECT_EQ(copy.child("target").get<Probe>().pokes, 11);
    EXPECT_EQ(resources().loadTemplate("pair")->child("target").get<Probe>().pokes, 0);
    EXPECT_EQ(outsider.pokes, 1);
}

TEST_F(SceneTest, DestructionDuringACallbackEndsStepsAndExpiresReferences) {
    // The killer is added first, so its update comes before the victim's, which must then be
    // skipped in the same frame.
    const Ref killer(world().addNode("killer").add<Probe>());
    const Ref victim(world().addNode("victim").add<Probe>());
    int victimCalls = 0;
    victim->onUpdate.add([&] { ++victimCalls; });
    killer->onUpdate.add([&] {
        if (victim) victim->node().destroy();
    });
    frames();
    // A new node may take the place of the destroyed one, and the old reference must not come to
    // life with it.
    world().addNode("heir to the slot").add<Probe>();
    EXPECT_FALSE(victim);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_THROW(victim->poke(1), std::logic_error);
}

TEST_F(SceneTest, ARoutineThatDestroysItsHostAndARivalDueInTheSameStepIsTheLastToRun) {
    struct Duellist : Component {
        Ref<Node> rival;
        Routine strike() {
            co_await nextFrame();
            journal.push_back(node().name + " strikes");
            if (rival) rival->destroy();
            // The routine is not cut off here but runs on to its next wait. The call it still asks
            // for must be dropped with its host, and the wait is not resumed.
            node().destroy();
            callAfter(0, [this] { journal.push_back(node().name + " strikes from the grave"); });
            co_await nextFrame();
            journal.push_back(node().name + " strikes again");
        }
    };
    auto& first = world().addNode("first").add<Duellist>();
    auto& second = world().addNode("second").add<Duellist>();
    // Just the first node gets a probe, so the end of the second leaves no line of its own.
    first.node().add<Probe>();
    first.rival = second.node();
    second.rival = first.node();
    const Ref firstRef(first);
    const Ref secondRef(second);
    first.start(first.strike());
    second.start(second.strike());
    takeJournal();

    frames(3);
    EXPECT_THAT(takeJournal(),
                ElementsAre("first first", "first strikes", "first disabled", "first destroyed"));
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
}

TEST_F(SceneTest, ListenerOfADestroyedOwnerIsDroppedAndAThrowingOneStopsNobody) {
    Event<int> event;
    int heard = 0;
    Node& owner = world().addNode("owner");
    event.add(owner, [&] { heard += 100; });
    event.add([] { throw std::runtime_error("oops"); });
    event.add([&](int value) { heard += value; });
    owner.destroy();
    frames();
    event(7);
    // The sum would be 107 if the destroyed owner's listener still ran, and 0 if the exception
    // stopped the one after it.
    EXPECT_EQ(heard, 7);
    EXPECT_THAT(takeFaults(), ElementsAre("Exception: oops"));
}

/// An event that outlives its listeners' owners, as a static one does, keeps nothing of them, though it is
/// never raised; one that goes before an owner leaves that owner nothing to tell.
TEST_F(SceneTest, ListenerIsLetGoOfWhenItsOwnerGoesAndAnEventMayGoFirst) {
    auto kept = std::make_shared<int>(0);
    // Expires when the last copy of the pointer is gone, and so shows whether a listener is still
    // being held.
    const std::weak_ptr<int> seen = kept;
    Event<int> lasting;
    Node& leaving = world().addNode("leaving");
    Node& staying = world().addNode("staying");
    lasting.add(leaving, [kept](int) {});
    lasting.add(leaving.add<Probe>(), [kept] {});
    int heard = 0;
    lasting.add(staying, [&heard](int value) { heard += value; });
    {
        Event<> brief;
        brief.add(staying, [kept] {});
        brief.add(leaving, [kept] {});
    }
    // With the test's own copy given up, just the listeners of the lasting event can keep the
    // value alive.
    kept.reset();
    leaving.destroy();
    frames();
    EXPECT_TRUE(seen.expired());
    lasting(3);
    EXPECT_EQ(heard, 3);
    // This owner also listened to the brief event, which is gone by now and must not be touched.
    staying.destroy();
    frames();
}

TEST_F(SceneTest, RoutinesFollowTheirClockAndEndWithTheirHost) {
    Probe& host = world().addNode("host").add<Probe>();
    Probe& sleeper = world().addNode("sleeper").add<Probe>();
    frames();
    host.start(noteAfter(seconds(1), "scaled"));
    host.start(noteAfter(realSeconds(1), "real"));
    sleeper.start(noteAfter(realSeconds(1), "routine of an inactive node"));
    sleeper.callAfter(0.5f, [] { journal.emplace_back("call"); });
    // Deactivation ends the routine of the sleeper but not its pending call, which still comes in
    // the last check.
    sleeper.node().setActive(false);
    takeJournal();

    gameTime().scale = 0;
    // Real time needs 60 frames for its second, so nothing may come after 59. The scaled waits
    // stand still meanwhile.
    frames(59);
    EXPECT_THAT(takeJournal(), ElementsAre());
    frames();
    EXPECT_THAT(takeJournal(), ElementsAre("real"));
    gameTime().scale = 1;
    wait(1);
    EXPECT_THAT(takeJournal(), ElementsAre("call", "scaled"));
}

TEST_F(SceneTest, RoutineMayStopItselfFromInsideANestedOne) {
    struct Quitter : Component {
        Routine inner() {
            co_await nextFrame();
            // Deactivating the host ends the outer routine as well, though the inner one first
            // runs on to its next wait.
            node().setActive(false);
            journal.emplace_back("runs on to its next wait");
            co_await nextFrame();
        }
        Routine outer() {
            co_await inner();
            journal.emplace_back("never");
        }
    };
    auto& quitter = world().addNode("quitter").add<Quitter>();
    quitter.start(quitter.outer());
    frames(3);
    EXPECT_THAT(journal, ElementsAre("runs on to its next wait"));
}

TEST_F(SceneTest, RepeatingCallKeepsItsRhythm) {
    int calls = 0;
    world().addNode("host").add<Probe>().callEvery(0.5f, 0.025f, [&] { ++calls; });
    wait(10.5f);
    // The first call comes at 0.5 s, and the 10 s left hold 10 / 0.025 = 400 more. An interval is
    // one and a half frames; counting each from the frame that ran the last call would stretch it
    // to two and give about 301.
    EXPECT_EQ(calls, 401);
}

TEST_F(SceneTest, SceneLoadWaitsForTheEndOfTheFrameAndSparesKeptNodes) {
    world().addScene("next", [](Node& root) { root.addChild("new").add<Probe>(); });
    const Ref old(world().addNode("old"));
    const Ref kept(world().addNode("kept"));
    world().keepAcrossScenes(*kept);
    world().loadScene("next");
    // The request alone changes nothing, so code that asks for a scene can finish its frame among
    // the old nodes.
    EXPECT_TRUE(old);
    frames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(world().sceneName(), "next");
    EXPECT_THAT(takeJournal(), ElementsAre("new created", "new enabled"));
}

TEST_F(SceneTest, SceneThatIsBeingReplacedCannotAskForAnother) {
    struct Clinger : Component {
        // Runs while the old scene is being taken down for the new one, and its request has to be
        // ignored.
        void whenDisabled() override { world().loadScene("old"); }
    };
    world().addScene("old", [](Node& root) { root.addChild("clinger").add<Clinger>(); });
    world().addScene("new", [](Node&) {});
    for (const char* scene : {"old", "new"}) {
        world().loadScene(scene);
        // One frame makes the switch; the second would carry out a request that had slipped
        // through.
        frames(2);
    }
    EXPECT_EQ(world().sceneName(), "new");
}

TEST_F(SceneTest, MovingIntoAMirroredParentKeepsTheWorldPlacement) {
    Node& mirror = world().addNode("mirror").at({100, 20});
    mirror.setScale({-1, 1});
    // The mirrored parent puts the bone at x = 100 - 10 = 90 in the world and turns its rotation
    // of 30 into -30.
    Node& bone = mirror.addChild("bone").at({10, 0});
    bone.setRotation(30);
    Node& arrow = world().addNode("arrow").at({5, 5});
    arrow.setRotation(70);
    // The point lies off the arrow's axis, so an arrow flipped about that axis would be noticed as
    // well.
    const Vec2 tip = arrow.toWorld({10, 3});

    arrow.setParent(&bone);
    EXPECT_THAT(arrow.toWorld({10, 3}), IsNear(tip, 1e-3));
    EXPECT_NEAR(bone.worldRotation(), -30, 1e-3);
    EXPECT_FALSE(arrow.isMirrored());
}

}  // namespace
