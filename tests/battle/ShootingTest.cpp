/*
 * Follows a shot from the finger to the arrow. One group of tests calls the archer directly and
 * checks the timing: the arrow leaves when the shot clip ends, and the bow then reloads before it
 * takes another shot. The other sends touches through a relay to the drag controller, which turns
 * the pull into a force and an angle, poses the bow and reports the shot. Waits of 0.4 seconds
 * appear throughout because clip and reload together last 0.3. The last test checks the bowstring
 * alone.
 */
#include "battle/Duel.h"
#include "battle/fighter/DragConsoleController.h"
#include "battle/weapons/BowGuideController.h"
#include "battle/weapons/LineDrawer.h"
#include "engine/draw/Image.h"
#include "engine/ui/PointerRelay.h"

using testing::IsEmpty;
using testing::SizeIs;

class ShootingTest : public Duel {
protected:
    void loose(float force = 400) { archer.shot(force, 30, ArrowController::kNoDestination); }

    // The order of these two members matters: the archer is taken from the player, which must
    // exist first.
    QuiverlingCharacter& player = fighter({}, true);
    QuiverlingController& archer = *player.archer();
};

TEST_F(ShootingTest, ReleasesAfterTheClipThenReloads) {
    loose();
    // A shot is already under way, so this one is dropped. Three frames are too few for the clip
    // to end, and no arrow may fly yet.
    loose();
    frames(3);
    EXPECT_THAT(flyingArrows(), IsEmpty());
    wait(kShotSeconds);
    ASSERT_THAT(flyingArrows(), SizeIs(1));
    EXPECT_EQ(flyingArrows()[0]->node().layer, layers::kArrowA);
    EXPECT_FALSE(archer.isShootable());

    // A call during the reload is dropped and not kept for later: after the reload there is still
    // one arrow.
    loose();
    wait(kReloadSeconds);
    EXPECT_THAT(flyingArrows(), SizeIs(1));
    EXPECT_TRUE(archer.isShootable());
    EXPECT_TRUE(archer.anim().isPlaying("Idle"));
}

TEST_F(ShootingTest, EverySuperArrowIsShotOnceAndLeavesTheBowUsable) {
    for (int round = 0; round < 3; ++round) {
        // Arrows of earlier rounds are still counted, so each round is measured against its own
        // start: two plain arrows and one super arrow make three more.
        const std::size_t before = flyingArrows().size();
        loose();
        // This lands 0.05 seconds into the reload of 0.2, when the bow cannot shoot.
        wait(kShotSeconds + 0.05f);
        ASSERT_TRUE(player.superArrow()) << "taken while the plain arrow reloads";
        EXPECT_FALSE(player.superArrow());
        loose(-1);
        wait(0.3f);
        loose();
        wait(0.4f);
        EXPECT_THAT(flyingArrows(), SizeIs(before + 3));
        EXPECT_EQ(archer.superArrow, 0);
    }
}

TEST_F(ShootingTest, AFighterHiddenInMidShotComesBackAbleToShoot) {
    loose();
    player.node().setActive(false);
    wait(1);
    player.node().setActive(true);
    // No time passes after the fighter returns, so hiding it must already have ended the shot, or
    // returning must clear it.
    EXPECT_TRUE(archer.isShootable());
    EXPECT_FALSE(archer.inShooting);
}

TEST_F(ShootingTest, DeathCancelsAPendingShotButNotOneInFlight) {
    QuiverlingCharacter& enemy = fighter({700, 0}, false);
    archer.shot(400, 25, {700, kChest});
    wait(0.4f);
    // The first arrow is out and the bow reloaded, so this shot is accepted, and the death comes
    // before its clip ends. One arrow remains, and it still hurts the enemy after its shooter has
    // died.
    loose();
    player.die();
    wait(0.3f);
    EXPECT_THAT(flyingArrows(), SizeIs(1));
    wait(2);
    EXPECT_LT(enemy.health().currentHealth, 100);
}

class DragTest : public Duel {
protected:
    struct Shot {
        float force, angle;
    };

    // The members below are initialized before this body runs, so the holder is there to be wired.
    // Its fighter enters last, when the controller already has the holder.
    DragTest() {
        Node& area = stage->addChild("Area").sized({800, 450});
        for (const char* name : {"Pointer-Start", "Pointer-End", "Line"}) area.addChild(name);
        area.add<Image>().takesTouches = true;
        control = area.add<DragConsoleController>();
        control->stickman = place;
        control->onShootable.add([this](float force, float angle, Vec2) { shots.push_back({force, angle}); });
        auto& relay = area.add<PointerRelay>();
        relay.onDown.wire(*control, &DragConsoleController::startDrag);
        relay.onDrag.wire(*control, &DragConsoleController::Dragging);
        relay.onUp.wire(*control, &DragConsoleController::stopDrag);
        enter(place);
    }

    // The bow is pulled away from the target, so the finger moves by the opposite of the given
    // vector. The wait lets the bow reload before the next pull.
    void pull(Vec2 by) {
        press({});
        move(-by);
        release(-by);
        wait(0.4f);
    }
    bool pointersShow() const { return control->node().child("Line").isActive(); }

    StickmanUpdater& place = holder({}, true);
    Ref<DragConsoleController> control;
    std::vector<Shot> shots;
};

TEST_F(DragTest, ThePullGivesTheForceAndTheAngle) {
    struct Case {
        Vec2 pull;
        Shot shot;
    };
    // A pull shorter than 20 is reported with force -1. At 20 the force is 200, at 22.5 it is 400,
    // and long pulls stop at 600. Straight up or down, the angle stops at 49.9 or -50.1.
    const Case cases[] = {
        {{19.9f, 0}, {-1, 0}},     {{20, 0}, {200, 0}},       {{22.5f, 0}, {400, 0}},
        {{60, 60}, {600, 45}},     {{0, -30}, {600, -50.1f}}, {{0, 30}, {600, 49.9f}},
        {{-22.5f, 0}, {400, 180}}, {{-60, 60}, {600, 135}},
    };
    // Allows pulls to the left, whose angles pass 90 degrees and turn the fighter round.
    control->flipStickman = true;
    for (const Case& c : cases) {
        pull(c.pull);
        EXPECT_NEAR(shots.back().force, c.shot.force, 0.01f);
        EXPECT_NEAR(shots.back().angle, c.shot.angle, 0.01f);
    }
    // All eight pulls are reported, but the one with force -1 lets no arrow go.
    ASSERT_THAT(flyingArrows(), SizeIs(std::size(cases) - 1));
    EXPECT_LT(flyingArrows().back()->rigidBody().velocity.x, 0);
}

TEST_F(DragTest, TheDragFollowsItsOwnFingerAndPosesTheBow) {
    // Finger 7 touches first and moves last, yet only finger 3 may steer this drag.
    press({600, 0}, 7);
    press({}, 3);
    move({-22.5f, 0}, 3);
    move({650, 100}, 7);
    Animator& anim = place.stickman->archer()->anim();
    EXPECT_NEAR(anim.state("Pulling").normalizedTime(), 0.5f, 1e-3f);
    // The angles run over 100 degrees from -50.1 to 49.9, so a level aim stands at 50.1 / 100. The
    // pull stands at 0.5, as 400 is halfway from 200 to 600.
    EXPECT_NEAR(anim.state("Bowing").normalizedTime(), 0.501f, 1e-3f);
    EXPECT_FALSE(anim.isPlaying("Idle"));
    release({-22.5f, 0}, 3);
    EXPECT_NEAR(shots.at(0).force, 400, 0.01f);
}

TEST_F(DragTest, AFrozenFighterCannotShootButItsDragSurvivesTheThaw) {
    place.stickman->addFreeze(false);
    frames();
    // A pull made wholly during the freeze is not even reported.
    pull({30, 0});
    EXPECT_THAT(shots, IsEmpty());

    // This drag starts while frozen, with its pointers hidden. The thaw comes with the finger
    // still down, and the same drag then shows its pointers and shoots.
    press({});
    move({-30, 0});
    EXPECT_FALSE(pointersShow());
    wait(3);
    EXPECT_TRUE(pointersShow());
    release({-30, 0});
    EXPECT_THAT(shots, SizeIs(1));
}

TEST_F(DragTest, TheGuideSnapsANearPullAndPreviewsItsFlight) {
    control->showGuide = true;
    control->maximumDragDistance = 120;
    control->initGuideVectors = {{2, {90, 0}}, {1.3f, {70, 0}}};
    control->guideMagnitudeRange = control->guideAngleRange = 10;
    std::vector<bool> perfect;
    control->onPerfectGuideShot.add([&](bool snapped) { perfect.push_back(snapped); });

    press({});
    // The pull is about 75.2 long at 3.8 degrees. That is within 10 of the guide of length 70 in
    // both length and angle, but about 15 short of the one of 90.
    move({-75, -5});
    BowGuideController& guide = *place.stickman->archer()->guide();
    const Node& lastDot = *guide.dots().back();
    EXPECT_THAT(lastDot.worldPosition() - guide.node().worldPosition(), IsNear(Vec2(400, -100), 0.1f));
    EXPECT_EQ(lastDot.get<Image>().color, Color::hex(0x00FF37));
    EXPECT_THAT(world().findAll<BowGuideController>(), SizeIs(2));
    release({-75, -5});
    EXPECT_THAT(world().findAll<BowGuideController>(), IsEmpty());

    wait(0.4f);
    // About 80.8 long at 21.8 degrees: the angle is more than 10 off both guides, so the shot is
    // not snapped.
    pull({75, 30});
    EXPECT_THAT(perfect, testing::ElementsAre(true, false));
}

TEST_F(DragTest, ReportsTheDeathOnceAndGoes) {
    int deaths = 0;
    control->dieEvent.add([&](QuiverlingCharacter& fighter) { deaths += !fighter.isAlive(); });
    press({});
    // The fighter dies in the middle of a drag. The controller goes with it, and the later release
    // must not shoot.
    place.stickman->die();
    release({-30, 0});
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(control);
    EXPECT_THAT(shots, IsEmpty());
}

TEST_F(Duel, TheStringRunsFromEachTipToTheNock) {
    Node& bow = stage->addChild("String").at({5, 5});
    const Node& bar = bow.addChild("Lower");
    bow.addChild("Upper");
    auto& string = bow.add<LineDrawer>();
    string.point1 = bow.addChild("Tip");
    string.point2 = bow.addChild("Tip").at({0, 80});
    string.center = bow.addChild("Nock").at({30, 40});
    frames();
    // Tip and nock are 30 and 40 apart, so the bar is 50 long. The bow itself stands at 5, 5,
    // which must not enter the sum.
    EXPECT_FLOAT_EQ(bar.size().x, 50);
    EXPECT_NEAR(bar.rotation(), 53.13f, 0.01f);

    string.reset();
    frames();
    // At rest the string is straight, and each bar covers half of the 80 between the tips.
    EXPECT_FLOAT_EQ(bar.size().x, 40);
}
