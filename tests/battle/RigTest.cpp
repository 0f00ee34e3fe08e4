/*
 * Checks what happens to a fighter's body: how its bones get colliders and hinges, how it falls
 * when killed, how it bleeds and loses pieces, and how it is dressed. A test first changes the
 * shared bow template or the fields of a holder, and then lets the fighter enter, because the
 * fighter is built from both at that moment. After that it hits, kills or moves the fighter, lets
 * time pass and measures the bones.
 */
#include "battle/Duel.h"
#include "battle/fighter/BloodController.h"
#include "battle/rig/ObjectBreakout.h"
#include "battle/rig/StickmanCollisionController.h"
#include "battle/rig/StickmanMover.h"
#include "battle/rig/StickmanStartGenerator.h"
#include "core/catalogue/ShopArmorList.h"
#include "core/catalogue/WeaponPref.h"
#include "engine/draw/Image.h"

class RigTest : public Duel {
protected:
    // Gives the template itself and not a fighter, so a change made here shows in the fighters
    // created afterwards.
    static QuiverlingController& bowTemplate() {
        return *resources()
                    .loadTemplate<QuiverlingCharacter>(WeaponPref::weapons()[0].resourceName)
                    ->archer();
    }

    /// The widest gap between a bone and the place where it hangs on its parent.
    static float widestGap(const QuiverlingController& rig) {
        // Both ends of a hinge are taken to world space and compared there, since each is stored
        // in the space of its own node. A rig without hinges gives 0.
        float widest = 0;
        for (const auto* hinge : rig.node().findAllBelow<HingeJoint>()) {
            const Vec2 socket = hinge->connectedBody->node().toWorld(hinge->connectedAnchor);
            widest = std::max(widest, distance(hinge->node().toWorld(hinge->anchor), socket));
        }
        return widest;
    }
};

TEST_F(RigTest, SegmentsGetCapsulesAndShiftTheirHinges) {
    // The turn of a segment's first child shifts the limits of its hinge, which is why the knee is
    // expected at -60 to 30.
    bone(bowTemplate(), bones::LeftShin).child(0).setRotation(-30);
    // A segment that brings its own collider keeps it and gets no capsule.
    bone(bowTemplate(), bones::Head).child(0).add<CircleCollider>(8);
    QuiverlingController& rig = *fighter({}, true).archer();

    const auto& capsule = bone(rig, bones::Pelvis).child(0).get<CapsuleCollider>();
    EXPECT_EQ(capsule.size, Vec2(14, 6));
    EXPECT_EQ(capsule.offset, Vec2(4, 0));
    EXPECT_FALSE(bone(rig, bones::Head).child(0).find<CapsuleCollider>());

    const auto& knee = bone(rig, bones::LeftShin).get<HingeJoint>();
    EXPECT_EQ(knee.limits, (HingeJoint::Limits{-60, 30}));
    auto& generator = rig.get<StickmanStartGenerator>();
    generator.freeze();
    // An unknown aspect is refused and leaves the frozen knee at the default limits. "normal"
    // brings back the shifted limits, so freezing must not lose them.
    EXPECT_FALSE(generator.applyAspect("limp"));
    EXPECT_EQ(knee.limits, HingeJoint::Limits());
    EXPECT_TRUE(generator.applyAspect("normal"));
    EXPECT_EQ(knee.limits, (HingeJoint::Limits{-60, 30}));
}

TEST_F(RigTest, TheRagdollIsThrownWithTheHitAndStaysInOnePiece) {
    for (const float facing : {1.f, -1.f}) {
        StickmanUpdater& place = holder({}, facing > 0);
        // With -1 the body is left lying after death, for the 180 frames measured below. The round
        // destroys the rig itself at its end, so that the next one starts with an empty arena.
        place.onDieDestroyTime = -1;
        QuiverlingCharacter& victim = enter(place);
        QuiverlingController& rig = *victim.archer();
        wait(0.5f);
        ASSERT_THAT(bone(rig, bones::Head).worldPosition(), IsNear(Vec2(0, 68), 0.01f))
            << "it stands while alive";

        // 100 is all the health of an undressed fighter, so this hit kills. It comes from the
        // front, and multiplying by the facing mirrors the scene for the second round.
        victim.beHit(100, {100 * facing, kChest}, {-400 * facing, 0});
        float gap = 0;
        for (int frame = 0; frame < 180; ++frame) {
            frames();
            // The gap is taken in each frame, because a joint that tears open and closes again
            // would not show at the end.
            gap = std::max(gap, widestGap(rig));
        }
        EXPECT_LT(gap, 5);
        const Vec2 head = bone(rig, bones::Head).worldPosition();
        EXPECT_LT(head.x * facing, -30);
        EXPECT_THAT(head.y, testing::AllOf(testing::Gt(0), testing::Lt(30)));
        // A fighter facing left needs its limits mirrored: -30 to 60 becomes -60 to 30.
        const HingeJoint::Limits limits{-30, 60};
        EXPECT_EQ(bone(rig, bones::Neck).get<HingeJoint>().limits, facing > 0 ? limits : limits.mirrored());
        rig.node().destroy();
    }
}

TEST_F(RigTest, OnlyHardImpactsDrawBlood) {
    for (const auto& [speed, rate] : {std::pair{150.f, 0.f}, {500.f, 1.5f}, {1200.f, 2.f}}) {
        Node& limb = stage->addChild("Limb").at({0, 20});
        limb.add<CircleCollider>(3);
        limb.layer = layers::kStickmanA;
        auto& body = limb.add<RigidBody>();
        // Without gravity the limb lands at exactly the speed under test. Even at 150 it could
        // cover 45 in the wait of 0.3 seconds, more than its height of 20.
        body.gravityScale = 0;
        body.velocity = {0, -speed};
        limb.add<StickmanCollisionController>();
        wait(0.3f);
        const auto* blood = world().find<BloodController>();
        // No blood at all counts as a rate of 0, which is what the slowest impact must give.
        EXPECT_NEAR(blood ? blood->rateOverTimeScale : 0, rate, 0.01f);
        // The effect needs time to vanish, or the search in the next round could find the old one.
        wait(6);
    }
}

TEST_F(RigTest, PiecesBreakOffAtDeathTheWayTheFighterFaces) {
    Node& hat = bowTemplate().node().addChild("Hat").at({0, 90});
    hat.add<RigidBody>();
    auto& breakout = hat.add<ObjectBreakout>();
    breakout.setEnabled(false);
    breakout.destroytime = 0.5f;
    // Equal ends leave a single possible force, so the speed can be checked exactly.
    breakout.breakForceMin = breakout.breakForceMax = {100, 200};

    QuiverlingCharacter& victim = fighter({}, false);
    // The piece is looked up while it still hangs on the rig, since it moves to the stage at
    // death. The reference turns empty once the piece is destroyed.
    const Ref<Node> piece = victim.archer()->node().child("Hat");
    victim.die();
    frames(2);
    EXPECT_EQ(piece->parent(), stage.get());
    // The force of 100 points forwards, and the second side faces left, so the piece flies at
    // -100.
    EXPECT_NEAR(piece->get<RigidBody>().velocity.x, -100, 0.1f);
    wait(0.5f);
    EXPECT_FALSE(piece);
}

TEST_F(RigTest, DressingGivesColoursCostumeAndHealth) {
    QuiverlingCharacter& poser = dressedAs(kPoser, {});
    const QuiverlingController& rig = *poser.archer();
    EXPECT_EQ(bone(rig, bones::Neck).child(0).get<Image>().color, Color::hex(0xFF0000));
    EXPECT_FALSE(bone(rig, bones::LeftShin).child(0).get<Image>().isEnabled());
    EXPECT_TRUE(bone(rig, bones::Head).child(0).findChild("Hat"));
    EXPECT_TRUE(rig.node().findChild("Cape"));
    EXPECT_EQ(poser.health().currentHealth, 110);

    // Indices outside the catalogue, given directly or through the stored choice of the right
    // player, must leave a fighter with the plain 100 health.
    for (const int stored : {-1, 99}) {
        EXPECT_EQ(dressedAs(stored, {}).health().currentHealth, 100);
        ShopArmorList::TwoPlayerArmorRight.setValue(stored);
        StickmanUpdater& right = holder({}, false);
        right.TrialArmorRight = true;
        EXPECT_EQ(enter(right).health().currentHealth, 100);
    }
}

TEST_F(RigTest, TheHealthScaleHoldsDressedOrNot) {
    // The scale applies to the base health of 100 whether or not the armour is used: 100 * 1.5 =
    // 150.
    for (const bool dressed : {true, false}) {
        StickmanUpdater& place = holder({}, false);
        place.useArmor = dressed;
        place.healthScale = 1.5f;
        EXPECT_EQ(enter(place).health().currentHealth, 150);
    }
}

TEST_F(RigTest, AHolderWithoutItsWeaponStillReportsIn) {
    StickmanUpdater& place = holder({}, true);
    place.stickmanName = "Trebuchet";
    bool initialized = false;
    place.onInitialized.add([&] { initialized = true; });
    // The holder is activated by hand, because enter() returns a fighter and none comes into being
    // here. Listeners must be told all the same, and exactly one fault is recorded.
    place.node().setActive(true);
    EXPECT_TRUE(initialized);
    EXPECT_FALSE(place.stickman);
    EXPECT_THAT(takeFaults(), testing::SizeIs(1));
}

TEST_F(RigTest, AMoverCarriesItsFighterUntilItDies) {
    StickmanUpdater& place = holder({50, 0}, true);
    QuiverlingCharacter& walker = enter(place);
    Node& feet = stage->addChild("Mover");
    // The mover stays inactive until it knows its fighter, so that it does not wake up without
    // one.
    feet.setActive(false);
    feet.add<RigidBody>(BodyType::Kinematic);
    auto& mover = feet.add<StickmanMover>();
    mover.stickman = place.node();
    feet.setActive(true);

    mover.walk(-30);
    EXPECT_TRUE(walker.archer()->anim().isPlaying("WalkBackWard"));
    wait(1);
    walker.die();
    wait(1);
    // One second at -30 takes the holder from 50 to 20. The second after the death must add
    // nothing.
    EXPECT_NEAR(place.node().position().x, 20, 0.5f);
}
