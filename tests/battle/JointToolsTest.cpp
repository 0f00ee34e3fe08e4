/*
 * Checks the joint tools without a whole fighter, on a two-node figure whose arm hangs by one
 * hinge from its trunk. Joint settings go from a hinge into records, from there into one line of
 * text each, and back onto the joints found by name. The other tests copy limits between two
 * figures, joint a plain figure from a template, and resize a node under its collider fitters.
 * Most results can be read at once, but falling, removal and refitting need frames to run first.
 */
#include "battle/rig/ColliderFitter.h"
#include "battle/rig/JointUtility.h"
#include "battle/rig/StickmanTes.h"
#include "support/EngineTest.h"

using JointUtility::StickmanJoint;
using Limits = HingeJoint::Limits;

namespace {

using JointToolsTest = EngineTest;

/// Adds "Trunk" and, 20 along it, "Arm", and returns the arm.
Node& addFigure(Node& root) {
    return root.addChild("Trunk").addChild("Arm").at({20, 0});
}

// The hinge sits on the arm and its connected body on the trunk, so both nodes carry a body
// afterwards.
HingeJoint& addJointedFigure(Node& root, Limits limits) {
    Node& arm = addFigure(root);
    arm.add<RigidBody>().mass = 0.25f;
    auto& hinge = arm.add<HingeJoint>();
    hinge.connectedBody = arm.parent()->add<RigidBody>();
    hinge.useLimits = true;
    hinge.limits = limits;
    return hinge;
}

TEST_F(JointToolsTest, RecordsSurviveTheirTextFormAndApplyByNameInAnyCase) {
    Node& root = world().addNode("figure");
    HingeJoint& hinge = addJointedFigure(root, {-20, 30});
    // The child's rotation is added to the recorded limits: -20 + 10 gives -10 and 30 + 10 gives
    // 40.
    hinge.node().addChild("Image").setRotation(10);
    // JSON has no infinity, so a break value without a real bound is written as null; the largest
    // float counts as one.
    hinge.breakTorque = std::numeric_limits<float>::max();

    const auto records = JointUtility::getAllJoint(root.subtree(), "Image");
    const std::string text = JointUtility::toJson(records);
    EXPECT_EQ(text,
              R"({"name":"Arm","useMotor":false,"useLimit":true,"motorSpeed":0.0,"maxMotorTorque":10000.0,)"
              R"("limitMin":-10.0,"limitMax":40.0,"breakForce":null,"breakTorque":null})"
              "\n");
    // Blank lines, with or without a carriage return, are skipped between records.
    EXPECT_EQ(JointUtility::fromJson("\n \r\n" + text + "\n"), records);

    const std::string changes =
        JointUtility::toJson({StickmanJoint("leg", false, 0, 0, false, 1, 2, 3, 4),
                              StickmanJoint("arm", true, 90, 5, true, -5, kInfinity, 7, 8)});
    // Each damaged line follows two good ones. The limits checked below must still be the old
    // ones, so the whole text has to be read before the first record is applied.
    for (const char* damage : {"{\"name\":", "42", "{\"limitMin\":\"wide\"}"})
        EXPECT_ANY_THROW(JointUtility::fromJson(root, changes + damage));
    EXPECT_EQ(hinge.limits, (Limits{-20, 30}));

    JointUtility::fromJson(root, changes);
    // "arm" finds the node "Arm", while "leg" finds nothing and is passed over. The infinite upper
    // limit arrives as the largest float.
    EXPECT_EQ(hinge.limits, (Limits{-5, std::numeric_limits<float>::max()}));
    EXPECT_EQ(hinge.motor, (HingeJoint::Motor{90, 5}));
    EXPECT_EQ(hinge.breakTorque, 8);
}

TEST_F(JointToolsTest, CopiedLimitsAreConvertedToTheTargetsPoseAndFacing) {
    const struct {
        Limits source;
        float armRotation;
        float facing;
        bool accretion;
        Limits expected;
    } cases[] = {
        {{-20, 40}, -30, 1, false, {-50, 10}},  {{-20, 40}, 330, 1, false, {-50, 10}},
        {{10, 40}, 0, 1, true, {0, 40}},        {{-50, 10}, 0, -1, false, {-10, 50}},
        {{0, 10}, 180, 1, false, {-180, -170}},
    };
    // The arm's rotation is added to the limits: -20 and 40 at -30 become -50 and 10, and 330
    // counts as -30. Accretion widens the range to take in 0, a target facing the other way swaps
    // and negates the ends, and 180 to 190 comes back into range as -180 to -170.
    for (const auto& copy : cases) {
        HingeJoint& from = addJointedFigure(world().addNode("from"), copy.source);
        Node& target = world().addNode("to");
        target.setScale({copy.facing, 1});
        HingeJoint& to = addJointedFigure(target, {});
        to.node().setRotation(copy.armRotation);
        FuncHingeJoints::copyHingeJointsContent({&from}, {&to}, copy.accretion);
        EXPECT_EQ(to.limits, copy.expected) << to.limits.lower << " to " << to.limits.upper;
    }
}

TEST_F(JointToolsTest, APlainFigureIsJointedOnceAndFallsInItsPose) {
    resources().addTemplate("JointedStickman", [](Node& root) { addJointedFigure(root, {-20, 40}); });
    Node& root = world().addNode("figure");
    Node& arm = addFigure(root).sized({30, 6});
    arm.add<BoxColliderFitter>();
    auto& test = root.add<StickmanTes>();
    frames();
    // The second call must find the joints of the first and add none, hence the single hinge
    // below.
    test.applyPhysicsAnimation();
    test.applyPhysicsAnimation();
    wait(0.5f);

    EXPECT_FALSE(arm.find<BoxColliderFitter>());
    EXPECT_EQ(root.findAllBelow<HingeJoint>().size(), 1u);
    EXPECT_EQ(arm.get<RigidBody>().mass, 0.25f);
    // Trunk and arm fall together: the arm drops in the world but keeps its place 20 along the
    // trunk.
    EXPECT_LT(arm.worldPosition().y, -50);
    EXPECT_THAT(arm.position(), IsNear(Vec2(20, 0), 0.1f));

    test.jointInfo->Destroy();
    frames(2);
    EXPECT_FALSE(root.findBelow<RigidBody>());
    EXPECT_FALSE(root.findBelow<Joint>());
}

TEST_F(JointToolsTest, FittersFollowTheRectangle) {
    Node& node = world().addNode("part").sized({100, 40}).pivoted(anchor::kLeft);
    // Adding a fitter creates and fits its collider at once, as no frame runs before the checks.
    // The pivot is on the left edge, so the middle of a width of 100 lies 50 to the right.
    node.add<CapsuleColliderFitter>();
    node.add<CircleColliderFitter>();
    const auto& capsule = node.get<CapsuleCollider>();
    EXPECT_EQ(capsule.offset, Vec2(50, 0));
    EXPECT_EQ(capsule.direction, CapsuleCollider::Direction::Horizontal);

    node.setSize({30, 100});
    frames();
    EXPECT_EQ(capsule.size, Vec2(30, 100));
    EXPECT_EQ(capsule.direction, CapsuleCollider::Direction::Vertical);
    // Half the shorter side: 30 / 2.
    EXPECT_EQ(node.get<CircleCollider>().radius, 15);
}

}  // namespace
