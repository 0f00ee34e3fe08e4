/*
 * These tests place colliders in the fixture's world and check the components that react to them:
 * tag and node filters, trigger and contact relays, a handedness event, dragging and settling
 * against walls. Most set up a scene, let frames or simulated touches run, and then read positions
 * or logged events. The filter test instead asks the filter directly, once per row of a table.
 */
#include "core/dev/DistanceTest.h"
#include "core/dev/Draggable.h"
#include "core/util/CollisionCallback2D.h"
#include "core/util/ComponentCallbackFunction.h"
#include "core/util/RightHandDetectCallback.h"
#include "core/util/TriggerCallback2D.h"
#include "support/EngineTest.h"

using ColliderToolsTest = EngineTest;

TEST_F(ColliderToolsTest, ARelayFiltersByTagAndNodeAndIgnoringOverridesAccepting) {
    Node& parent = world().addNode("parent");
    parent.tag = "Fighter";
    Node& limb = parent.addChild("limb");
    // The blank tag lets the last row list exactly this tag as accepted and still expect a
    // refusal.
    limb.tag = " ";
    const auto& collider = limb.add<BoxCollider>();

    // Each row holds the four lists and the two expected answers. In "parent ignored" the limb
    // alone is on the accept list and passes, but once parents count, the ignored parent outweighs
    // it. In "accept list overridden" the limb has neither tag, yet passes because an ignore list
    // is present.
    const struct {
        const char* name;
        std::vector<std::string> ignoreTags, acceptTags;
        std::vector<Ref<Node>> ignoreTransforms, acceptTransforms;
        bool passesAlone, passesWithParents;
    } cases[] = {
        {"no lists", {}, {}, {}, {}, true, true},
        {"parent's tag accepted", {}, {"Fighter"}, {}, {}, false, true},
        {"parent's tag ignored", {"Fighter"}, {}, {}, {}, true, false},
        {"parent accepted", {}, {"Other"}, {}, {parent}, false, true},
        {"parent ignored", {}, {}, {parent}, {limb}, true, false},
        {"accept list overridden", {"Arrow"}, {"Other"}, {}, {}, true, true},
        {"blank and wrong case", {}, {" ", "fighter"}, {}, {}, false, false},
    };
    // One relay serves every row, so all four lists are reassigned each time; otherwise a row
    // would inherit the filters of the row before.
    auto& relay = world().addNode("relay").add<TriggerCallback2D>();
    for (const auto& filter : cases) {
        relay.ignoreTags = filter.ignoreTags;
        relay.acceptTags = filter.acceptTags;
        relay.ignoreTransforms = filter.ignoreTransforms;
        relay.acceptTransforms = filter.acceptTransforms;
        relay.affectToParent = false;
        EXPECT_EQ(ComponentCallbackFunction::isInvokable(relay, collider), filter.passesAlone) << filter.name;
        relay.affectToParent = true;
        EXPECT_EQ(ComponentCallbackFunction::isInvokable(relay, collider), filter.passesWithParents)
            << filter.name;
    }
}

TEST_F(ColliderToolsTest, RelaysTellAFallThroughAZoneOntoAFloorInOrder) {
    // The zone covers heights 30 to 50, the mist 10 to 30, and the floor's top is at 5. A ball of
    // radius 2 falling from 60 therefore meets them one after another.
    world().addNode("zone").at({0, 40}).add<BoxCollider>(Vec2{20, 20}).isTrigger = true;
    auto& ignored = world().addNode("mist").at({0, 20}).add<BoxCollider>(Vec2{20, 20});
    ignored.isTrigger = true;
    auto& floor = world().addNode("floor").add<BoxCollider>(Vec2{100, 10});
    Node& ball = world().addNode("ball").at({0, 60});
    ball.add<RigidBody>();
    ball.add<CircleCollider>(2.f);

    std::vector<std::string> log;
    // Stay events repeat for as long as the overlap lasts, so a notice equal to the last entry is
    // dropped and the log does not depend on the number of steps.
    const auto note = [&](std::string what) {
        return [&log, what] {
            if (log.empty() || log.back() != what) log.push_back(what);
        };
    };
    auto& triggers = ball.add<TriggerCallback2D>();
    triggers.ignoreTransforms = {ignored.node()};
    // This listener writes without that check, so a second entry, or one from the ignored mist,
    // would show up in the log.
    triggers.onTriggerEnter.add(
        [&](Node& own, Collider& other) { log.push_back(own.name + " in " + other.node().name); });
    triggers.onTriggerStay.add(note("inside"));
    triggers.onTriggerExit.add(note("out"));
    auto& contacts = ball.add<CollisionCallback2D>();
    contacts.onCollisionEnter.add(note("landed"));
    contacts.onCollisionStay.add(note("resting"));
    contacts.onCollisionExit.add(note("off"));
    wait(1);
    // Switching off the collider under the resting ball is what ends the contact and brings the
    // "off" notice.
    floor.setEnabled(false);
    frames();

    EXPECT_THAT(log, testing::ElementsAre("ball in zone", "inside", "out", "landed", "resting", "off"));
}

TEST_F(ColliderToolsTest, TheRightHandEventFiresOnlyForTheRightHand) {
    for (const bool leftHand : {false, true}) {
        GamePref::setLeftHand(leftHand);
        const Ref<Node> target = world().addNode("target");
        Node& holder = world().addNode("holder");
        // The holder sleeps while its event is wired, so the detector cannot start before it has a
        // listener.
        holder.setActive(false);
        auto& detector = holder.add<RightHandDetectCallback>();
        detector.onRightHand.wire(detector, &RightHandDetectCallback::Destroy, target);
        holder.setActive(true);
        frames();

        // The wired call destroys the target for the right hand, which empties the reference. For
        // the left hand the target stays, while the detector itself is gone in both cases.
        EXPECT_EQ(target != nullptr, leftHand);
        EXPECT_FALSE(holder.find<RightHandDetectCallback>());
    }
}

TEST_F(ColliderToolsTest, ADraggableFollowsOnlyAFingerThatTookItByItsCollider) {
    Node& handle = world().addNode("handle");
    handle.add<CircleCollider>(10.f);
    auto& draggable = handle.add<Draggable>();
    const auto drag = [&](Vec2 from, Vec2 to) {
        press(from);
        move(to);
        release(to);
        return handle.position();
    };

    // The press at 30 lies outside the radius of 10, so sliding onto the handle afterwards must
    // not pick it up.
    EXPECT_EQ(drag({30, 0}, {5, 0}), Vec2(0, 0));
    // Pressed 5 off centre, the handle still ends exactly under the finger, so the grab offset is
    // not kept.
    EXPECT_EQ(drag({5, 0}, {100, 50}), Vec2(100, 50));
    draggable.setEnabled(false);
    // This press hits the centre of the moved handle, so only the disabled component can explain
    // why it stays.
    EXPECT_EQ(drag({100, 50}, {0, 0}), Vec2(100, 50));
}

TEST_F(ColliderToolsTest, DistanceTestLeavesTheSolidCollidersThatItsLayerMeets) {
    // The probe stays on layer 0, so this makes the ghost on layer 1 something it must pass over,
    // as it must the trigger zone.
    physics().setLayersCollide(0, 1, false);
    world().addNode("floor").at({0, -50}).add<BoxCollider>(Vec2{200, 100});
    world().addNode("wall").at({-50, 0}).add<BoxCollider>(Vec2{100, 200});
    world().addNode("zone").add<CircleCollider>(50.f).isTrigger = true;
    world().addNode("ghost").add<CircleCollider>(50.f).node().layer = 1;
    Node& probe = world().addNode("probe").at({2, -3});
    probe.add<BoxCollider>(Vec2{10, 10});
    probe.add<DistanceTest>();
    frames(2);

    // The floor's top and the wall's right side both lie at 0. The probe is 10 wide and high, so
    // resting against both puts its centre at 5, 5.
    EXPECT_THAT(probe.position(), IsNear(Vec2(5, 5), 0.01f));
}
