/*
 * Builds small scenes of bodies, colliders and joints, lets the engine run for a set time and
 * compares places, logged contacts and query results with values worked out by hand. The fixture's
 * helpers make the usual pieces, and a Witness notes what its node hears, to be read after the
 * wait. Several expected numbers rest on a gravity of 500 units per second squared, on 60 frames a
 * second and on physics steps of 1/120 s, so changing any of these shifts them.
 */
#include "engine/physics/Contact.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what begins and ends, as "+name" and "-name", with "~" before the name for triggers.
struct Witness : Component, ContactListener {
    std::vector<std::string> log;
    std::vector<Contact> begun;
    int stays = 0;
    Event<> onContact;

    void contactBegan(const Contact& contact) override {
        log.push_back("+" + contact.other->node().name);
        begun.push_back(contact);
        // Raised last, so that a handler finds the contact already logged.
        onContact();
    }
    void contactStayed(const Contact&) override { ++stays; }
    void contactEnded(const Contact& contact) override { log.push_back("-" + contact.other->node().name); }
    void triggerEntered(Collider& other) override { log.push_back("+~" + other.node().name); }
    void triggerLeft(Collider& other) override { log.push_back("-~" + other.node().name); }
};

/// Moves its node a little further in each frame, as a clip does.
struct Slider : Component {
    explicit Slider(Vec2 perFrame) : perFrame(perFrame) {}
    // Sets the place directly and gives no velocity, so the physics has to work out the motion
    // from where the node was and is.
    void animate() override { node().setPosition(node().position() + perFrame); }

    Vec2 perFrame;
};

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& addBox(std::string name, Vec2 at, Vec2 size) {
        return world().addNode(std::move(name)).at(at).add<BoxCollider>(size);
    }
    /// Its top is at y = 0.
    static BoxCollider& addFloor() { return addBox("floor", {0, -10}, {2000, 20}); }

    static RigidBody& addBall(Vec2 at, float radius = 5) {
        Node& node = world().addNode("ball").at(at);
        node.add<CircleCollider>(radius);
        node.add<Witness>();
        return node.add<RigidBody>();
    }
    static RigidBody& fireBullet(Vec2 from, Vec2 velocity) {
        RigidBody& bullet = addBall(from, 1);
        bullet.bullet = true;
        // Keeps the path straight, so that the place of a hit follows from speed and time alone.
        bullet.gravityScale = 0;
        bullet.velocity = velocity;
        return bullet;
    }

    /// Links 20 long along the root's +x, each below the segment of the one before, the first one static.
    static std::vector<Node*> addChain(Node& root, int length, HingeJoint::Limits limits) {
        std::vector<Node*> links;
        Node* parent = &root;
        for (int i = 0; i < length; ++i) {
            // The place is relative to the segment before, so it reads (20, 0) for as long as the
            // hinge holds, however the chain swings.
            Node& link = *links.emplace_back(&parent->addChild("link").at({i == 0 ? 0.f : 20.f, 0}));
            // The damping helps a swinging chain come to rest within the seconds a test waits.
            link.add<RigidBody>(i == 0 ? BodyType::Static : BodyType::Dynamic).angularDamping = 5;
            link.get<RigidBody>().linearDamping = 2;
            parent = &link.addChild("segment");
            // Reaches from 10 - 13 = -3 to 10 + 13 = 23 along a link of 20, so neighbouring
            // segments overlap around their hinge.
            parent->add<CapsuleCollider>(Vec2{26, 6}).offset = {10, 0};
            // The first link has none before it to be hinged to.
            if (i == 0) continue;
            auto& hinge = link.add<HingeJoint>();
            hinge.connectedBody = links[i - 1]->get<RigidBody>();
            hinge.useLimits = true;
            hinge.limits = limits;
        }
        return links;
    }

    static std::vector<std::string> names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> result;
        result.reserve(colliders.size());
        for (const Collider* collider : colliders) result.push_back(collider->node().name);
        return result;
    }
};

TEST_F(PhysicsTest, ABodyFollowsItsSettingsInWorldUnits) {
    RigidBody& thrown = addBall({0, 0});
    thrown.mass = 2;
    thrown.gravityScale = 0.4f;
    thrown.addImpulse({200, 400});
    RigidBody& slider = addBall({0, 500});
    slider.freezeY = true;
    slider.velocity = {30, 30};
    RigidBody& spinner = addBall({0, 1000});
    spinner.inertia = 10;
    spinner.addTorque(1200);
    wait(1);

    // The impulse on a mass of 2 gives a velocity of (100, 200). Gravity is 500 * 0.4 = 200, so
    // after 1 s the height is 200 - 200 / 2 = 100.
    EXPECT_THAT(thrown.node().position(), IsNear(Vec2(100, 100), 1));
    // Neither gravity nor the upward 30 moves a body whose y is frozen.
    EXPECT_THAT(slider.node().position(), IsNear(Vec2(30, 500), 0.1f));
    // The torque acts for a single step, not for the whole second: 1200 / 10 = 120 rad/s² over
    // 1/120 s is 1 rad/s.
    EXPECT_NEAR(spinner.angularVelocity, toDegrees(1), 0.1f);
}

TEST_F(PhysicsTest, BothSidesHearOfAContactOnceWithTheVelocityFromBeforeTheStep) {
    auto& floor = addFloor().node().add<Witness>();
    Node& falling = world().addNode("falling").at({0, 50});
    auto& body = falling.add<RigidBody>();
    body.gravityScale = 0;
    body.velocity = {0, -300};
    auto& onBody = falling.add<Witness>();
    Node& part = falling.addChild("part");
    // The collider sits on a child of the body, so the body's node and the collider's node both
    // hear of a contact, while the floor is told of "part", where the collider is.
    part.add<CapsuleCollider>(Vec2{30, 6});
    auto& onCollider = part.add<Witness>();
    wait(0.5f);
    body.velocity = {0, 300};
    wait(0.1f);

    EXPECT_THAT(floor.log, ElementsAre("+part", "-part"));
    EXPECT_THAT(onBody.log, ElementsAre("+floor", "-floor"));
    ASSERT_EQ(onCollider.log, onBody.log);
    EXPECT_GT(onBody.stays, 10);
    // The relative velocity is the other's less one's own: 0 - (-300) = 300 for the body and -300
    // - 0 = -300 for the floor. The normal points from the other towards oneself, so it is up for
    // the body and down for the floor.
    EXPECT_THAT(onBody.begun[0].relativeVelocity, IsNear(Vec2(0, 300), 0.1f));
    EXPECT_THAT(onBody.begun[0].points[0].normal, IsNear(Vec2(0, 1), 0.01f));
    EXPECT_NEAR(onBody.begun[0].points[0].point.y, 0, 0.5f);
    EXPECT_THAT(floor.begun[0].relativeVelocity, IsNear(Vec2(0, -300), 0.1f));
    EXPECT_THAT(floor.begun[0].points[0].normal, IsNear(Vec2(0, -1), 0.01f));
}

TEST_F(PhysicsTest, ARestingBallFallsWhenItsFloorStopsBeingThereForIt) {
    const std::vector<std::pair<const char*, std::function<void(BoxCollider&, Collider&)>>> ways{
        {"disabled", [](auto& floor, auto&) { floor.setEnabled(false); }},
        {"deactivated", [](auto& floor, auto&) { floor.node().setActive(false); }},
        {"destroyed", [](auto& floor, auto&) { floor.node().destroy(); }},
        {"moved",
         [](auto& floor, auto&) {
             floor.node().setPosition({5000, -10});
         }},
        {"scaled to nothing", [](auto& floor, auto&) { floor.node().setScale(0); }},
        {"resized", [](auto& floor, auto&) { floor.size.x = 10; }},
        {"made a trigger", [](auto& floor, auto&) { floor.isTrigger = true; }},
        {"not simulated", [](BoxCollider& floor, auto&) { floor.node().add<RigidBody>().simulated = false; }},
        {"on another layer", [](auto& floor, auto&) { floor.node().layer = 31; }},
        {"matrix changed", [](auto&, auto&) { physics().setLayersCollide(0, 0, false); }},
        {"ignored", [](auto& floor, auto& ball) { physics().ignoreCollision(floor, ball); }},
    };
    for (const auto& [name, takeAway] : ways) {
        // A new world for each way, as some of them, such as the changed matrix, reach beyond the
        // floor.
        restart();
        // Set for every way, but it matters only to the one that moves the floor to layer 31.
        physics().setLayersCollide(31, 0, false);
        BoxCollider& floor = addFloor();
        // Away from the middle, so that a floor cut down to a width of 10, from -5 to 5, no longer
        // reaches under the ball.
        Node& ball = addBall({100, 20}).node();
        wait(2);
        // A ball of radius 5 rests with its center at 5. It has long been still by now, so each
        // change has to take effect although nothing is moving.
        EXPECT_NEAR(ball.position().y, 5, 0.5f) << name;
        takeAway(floor, ball.get<Collider>());
        wait(0.5f);
        // Half a second of free fall is 500 * 0.25 / 2 = 62.5, which takes the ball from 5 to
        // about -57.
        EXPECT_LT(ball.position().y, -50) << name;
    }
}

TEST_F(PhysicsTest, ATeleportedBodyKeepsItsVelocityAndMeetsNothingOnTheWay) {
    addBox("wall", {20, 0}, {2, 100});
    addBox("pickup", {30, 0}, {2, 100}).isTrigger = true;
    RigidBody& bullet = fireBullet({0, 0}, {0, 60});
    // One frame first, so that the body is already being simulated when its node is moved.
    frames();
    // The straight way from 0 to 50 crosses both the wall at 20 and the trigger at 30.
    bullet.node().setPosition({50, 0});
    wait(0.5f);

    // Setting the position put y back to 0, and the velocity it kept adds 60 * 0.5 = 30.
    EXPECT_THAT(bullet.node().position(), IsNear(Vec2(50, 30), 0.1f));
    EXPECT_THAT(bullet.get<Witness>().log, IsEmpty());
}

TEST_F(PhysicsTest, AListenerMayStickItsBodyToWhatItStruck) {
    Node& target = addBox("target", {100, 0}, {6, 100}).node();
    target.add<RigidBody>(BodyType::Static);
    RigidBody& arrow = fireBullet({0, 0}, {800, 0});
    arrow.get<Witness>().onContact.add([&] {
        // Both changes are made inside the callback, while the contact is still being reported.
        arrow.node().setParent(&target);
        arrow.simulated = false;
    });
    wait(0.5f);
    target.setPosition({100, 40});
    frames();

    // The target's left side is at 100 - 3 = 97, less the arrow's radius of 1; the 40 upwards
    // comes from following its new parent.
    EXPECT_THAT(arrow.node().worldPosition(), IsNear(Vec2(96, 40), 0.5f));
    // The one body left is the target's. An arrow that is not simulated also drops out of the
    // queries, as the next check shows.
    EXPECT_EQ(physics().bodyCount(), 1);
    EXPECT_THAT(physics().overlapPoint(arrow.node().worldPosition()), IsEmpty());
}

TEST_F(PhysicsTest, AFastBodyNeverPassesThroughAThinColliderThatAnimationMoves) {
    for (const float wallSpeed : {-20.f, -7.f, 4.f}) {
        // Each start shifts the point within a step at which the two meet. Forty starts, 1 apart,
        // cover more than the 1500 / 60 = 25 that the bullet flies in a frame.
        for (int start = 0; start < 40; ++start) {
            // The collider moves against its body, as a limb's segment may.
            Node& holder = world().addNode("holder");
            // Half of the runs have a static body above the wall, the others have none, so both
            // kinds of collider are struck.
            if (start % 2 == 0) holder.add<RigidBody>(BodyType::Static);
            Node& wall = holder.addChild("wall").at({150, 0});
            wall.add<BoxCollider>(Vec2{1, 60});
            wall.add<Slider>(Vec2{wallSpeed, 0});
            Node& bullet = fireBullet({static_cast<float>(start), 0}, {1500, 0}).node();
            wait(0.3f);

            const auto& begun = bullet.get<Witness>().begun;
            ASSERT_FALSE(begun.empty()) << wallSpeed << " from " << start;
            EXPECT_THAT(begun[0].points[0].normal, IsNear(Vec2(-1, 0), 0.01f));
            // The wall's sliding does not count, since it comes from animation and not from a
            // body's velocity: 0 - 1500 at every wall speed.
            EXPECT_THAT(begun[0].relativeVelocity, IsNear(Vec2(-1500, 0), 0.1f));
            holder.destroy();
            bullet.destroy();
            frames();
        }
    }
}

TEST_F(PhysicsTest, ATriggerNoticesAFastBodyThatIsNeverInsideItAtTheEndOfAStep) {
    auto& pickup = addBox("pickup", {110, 0}, {2, 20});
    pickup.isTrigger = true;
    auto& seen = pickup.node().add<Witness>();
    // Steps of 3000 / 120 = 25 take it from 100 to 125, past the trigger's 109 to 111 without a
    // stop inside.
    RigidBody& through = fireBullet({0, 0}, {3000, 0});
    // Its lower edge is at 11 and the trigger's top at 10, so a close miss must go unheard.
    RigidBody& past = fireBullet({0, 12}, {3000, 0});
    wait(0.2f);

    EXPECT_THAT(seen.log, ElementsAre("+~ball", "-~ball"));
    EXPECT_THAT(through.get<Witness>().log, ElementsAre("+~pickup", "-~pickup"));
    EXPECT_THAT(past.get<Witness>().log, IsEmpty());
    // A trigger reports the body but neither slows nor turns it.
    EXPECT_EQ(through.velocity, Vec2(3000, 0));
}

TEST_F(PhysicsTest, ATriggerNoticesAnAnimatedColliderOnlyWhenOneOfThemHasAMovingBody) {
    const auto addZone = [](BodyType type) -> Witness& {
        auto& zone = addBox("zone", {}, {10, 10});
        zone.isTrigger = true;
        zone.node().layer = 1;
        zone.node().add<RigidBody>(type);
        return zone.node().add<Witness>();
    };
    // Keeps the two zones, which lie in the same place, from noticing each other; the limb stays
    // on another layer.
    physics().setLayersCollide(1, 1, false);
    Witness& still = addZone(BodyType::Static);
    Witness& kinematic = addZone(BodyType::Kinematic);
    // Jumps from -10 to 10 in one frame, so it is never inside the zones' -5 to 5 at the end of a
    // frame. It has no body of its own, which leaves the zone's body to decide whether it is
    // noticed.
    addBox("limb", {-50, 0}, {4, 4}).node().add<Slider>(Vec2{20, 0});
    wait(0.2f);

    EXPECT_THAT(still.log, IsEmpty());
    EXPECT_THAT(kinematic.log, ElementsAre("+~limb", "-~limb"));
}

TEST_F(PhysicsTest, AMirroredHingedChainHangsAsTheMirrorImageWithinItsLimits) {
    constexpr HingeJoint::Limits kLimits{-20, 60};
    const auto right = addChain(world().addNode("right").at({100, 0}), 4, kLimits);
    Node& mirroredRoot = world().addNode("left").at({-100, 0});
    mirroredRoot.setScale({-1, 1});
    // Mirroring turns the sense of rotation round, so the limits have to be mirrored too for both
    // chains to hang alike.
    const auto left = addChain(mirroredRoot, 4, kLimits.mirrored());
    wait(3);

    for (std::size_t i = 1; i < right.size(); ++i) {
        // Gravity turns each link down until it meets the lower limit. The angles add up to -20,
        // -40 and -60, still short of straight down, so every hinge is pressed against its limit.
        EXPECT_NEAR(right[i]->rotation(), -20, 2.5f);
        // Local rotations agree on both sides because the flip lies in the root's scale; only the
        // world positions are mirrored.
        EXPECT_NEAR(left[i]->rotation(), right[i]->rotation(), 0.1f);
        EXPECT_THAT(left[i]->position(), IsNear(Vec2(20, 0), 0.5f));
        EXPECT_THAT(left[i]->worldPosition(), IsNear(right[i]->worldPosition() * Vec2(-1, 1), 0.1f));
    }
}

TEST_F(PhysicsTest, AClonedRagdollFallsInOnePieceAndTheSameWayEveryTime) {
    const auto fall = [&] {
        restart();
        addFloor();
        Node& original = world().addNode("doll").at({0, 80});
        // Inactive, so that only the clone takes part in the simulation.
        original.setActive(false);
        original.setRotation(170);
        addChain(original, 6, {-40, 40});
        Node& doll = instantiate(original, nullptr);
        doll.setActive(true);
        frames();

        const auto bodies = doll.findAllBelow<RigidBody>();
        // The first link is static as addChain makes it; once it is dynamic, nothing holds the
        // doll up.
        bodies.front()->type = BodyType::Dynamic;
        bodies.back()->addImpulse({300, 600});
        wait(0.2f);
        // Moved to another parent and shifted by 200 in mid-fall: every link has to come along, or
        // the joints would be pulled apart.
        doll.setParent(&world().addNode("elsewhere").at({40, 40}));
        doll.setPosition(doll.position() + Vec2{200, 0});
        wait(3);

        std::vector<Vec2> places;
        for (const RigidBody* body : bodies) {
            places.push_back(body->node().worldPosition());
            // On the floor: a segment 6 thick lies with its middle at 3, and the upper bound
            // leaves room for links lying on one another.
            EXPECT_THAT(places.back().y, testing::AllOf(testing::Gt(2), testing::Lt(60)));
            if (body != bodies.front()) {
                EXPECT_THAT(body->node().position(), IsNear(Vec2(20, 0), 0.5f));
            }
        }
        return places;
    };
    // Compared without a tolerance, so the two runs have to take exactly the same course.
    EXPECT_EQ(fall(), fall());
}

TEST_F(PhysicsTest, AMotorTurnsItsBodyAndAJointBreaksOnlyAboveItsLimit) {
    // No connected body is set, so the joint holds the ball to its place in the world.
    auto& hinge = addBall({0, 100}).node().add<HingeJoint>();
    hinge.useMotor = true;
    hinge.motor.speed = 90;
    const auto hang = [](float x, float breakForce) -> Ref<Joint> {
        auto& joint = addBall({x, 0}).node().add<FixedJoint>();
        joint.breakForce = breakForce;
        return joint;
    };
    // Each joint carries the weight of one ball, about 500, which lies between the two limits.
    const Ref<Joint> strong = hang(100, 550);
    const Ref<Joint> weak = hang(200, 450);
    // Fetched while the joint still exists, as the reference is empty once it has broken.
    const Node& dropped = weak->node();
    wait(1);

    EXPECT_NEAR(hinge.node().rotation(), 90, 2);
    ASSERT_TRUE(strong);
    EXPECT_THAT(strong->node().position(), IsNear(Vec2(100, 0), 0.1f));
    EXPECT_FALSE(weak);
    // A second of free fall is 500 / 2 = 250.
    EXPECT_LT(dropped.position().y, -200);
}

TEST_F(PhysicsTest, RaysAndOverlapsSeeCollidersWhereTheirNodesAreNow) {
    addBox("box", {300, 0}, {20, 20}).node().layer = 3;
    world().addNode("circle").at({200, 0}).add<CircleCollider>(10.f).isTrigger = true;
    Node& mirrored = world().addNode("capsule").at({150, 0});
    mirrored.setScale({-2, 2});
    // The scale of -2 takes the offset to 150 - 50 = 100 and the size to 20 by 80, so the capsule
    // covers 90 to 110 across and -40 to 40 in height.
    mirrored.add<CapsuleCollider>(Vec2{10, 40}, CapsuleCollider::Direction::Vertical).offset = {25, 0};
    addBox("around the start", {}, {10, 10});
    addBox("disabled", {50, 0}, {10, 10}).setEnabled(false);

    std::vector<float> entries;
    for (const RayHit& hit : physics().raycastAll({}, {5, 0})) entries.push_back(hit.point.x);
    // The order is by distance, not by creation, and the direction's length of 5 does not limit
    // the ray. The disabled box and the one around the start are left out.
    EXPECT_THAT(entries, testing::Pointwise(testing::FloatNear(0.01f), {90.f, 190.f, 290.f}));
    // Only the entries at 90 and 190 lie within 200.
    EXPECT_EQ(physics().raycastAll({}, {1, 0}, 200).size(), 2u);
    EXPECT_THAT(physics().raycastAll({}, {-1, 0}), IsEmpty());

    EXPECT_THAT(names(physics().overlapCircle({250, 0}, 45)), ElementsAre("box", "circle"));
    EXPECT_THAT(names(physics().overlapCircle({250, 0}, 45, {.triggers = false})), ElementsAre("box"));
    // The layers are a bit mask: 1 stands for layer 0 alone, which leaves out the box on layer 3.
    EXPECT_THAT(names(physics().overlapCircle({250, 0}, 45, {.layers = 1})), ElementsAre("circle"));
    EXPECT_THAT(names(physics().overlapPoint({100, 39})), ElementsAre("capsule"));
    // Within the capsule's bounds but outside its round end: the end's center is (100, 30), and
    // (9, 9) from there is about 12.7, more than the radius of 10.
    EXPECT_THAT(physics().overlapPoint({109, 39}), IsEmpty());
}

TEST_F(PhysicsTest, DistanceGivesTheShortestWayOutOfAnOverlap) {
    const Collider& floor = addFloor();
    Node& probe = world().addNode("probe");
    // Each shape reaches 5 below its center, so one expectation serves them all.
    const std::vector<const Collider*> shapes{&probe.add<BoxCollider>(Vec2{10, 10}),
                                              &probe.add<CircleCollider>(5.f),
                                              &probe.add<CapsuleCollider>(Vec2{30, 10})};
    for (const Collider* shape : shapes) {
        // Clear of the floor, partly sunk in, and with the center below the top: the distances are
        // 7, -3 and -9, negative for an overlap.
        for (const float height : {12.f, 2.f, -4.f}) {
            probe.setPosition({30, height});
            const Separation apart = physics().distance(floor, *shape);
            EXPECT_NEAR(apart.distance, height - 5, 0.01f);
            EXPECT_THAT(apart.pointA - apart.pointB, IsNear(Vec2(0, 5 - height), 0.01f));
            EXPECT_NEAR(apart.pointA.y, 0, 0.01f);
        }
    }
}

}  // namespace
