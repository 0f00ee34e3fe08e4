/*
 * Checks when a fighter's skill starts, what it does to the weapon in the hand, and how the
 * indicator shows the charge. The skill charges with time and starts by itself once its conditions
 * hold, or through a call. While it runs, another weapon replaces the bow, and the effect is
 * counted through the rig's event. The waits are measured against the charge time of 2 seconds and
 * the shot time of 0.1.
 */
#include "battle/Duel.h"
#include "battle/skills/StickmanSkillViewController.h"
#include "engine/draw/Image.h"

class SkillDriverTest : public Duel {
protected:
    QuiverlingController& watch(QuiverlingCharacter& fighter) {
        fighter.archer()->OnApplySkill.add([this] { ++effects; });
        return *fighter.archer();
    }
    // A weapon that is missing and one that is switched off both count as not held.
    static bool holds(const QuiverlingController& rig, const char* weapon) {
        const Node* part = bone(rig, bones::Hand).child(0).findChild(weapon);
        return part && part->isActive();
    }
    // A reference that notices destruction is returned, because the view removes itself for a
    // fighter without a skill.
    Ref<StickmanSkillViewController> indicator() {
        auto& view = stage->addChild("Indicator").add<StickmanSkillViewController>();
        view.TopImage = view.node().add<Image>();
        return view;
    }

    int effects = 0;
};

TEST_F(SkillDriverTest, AnAnimatedSkillWaitsForAnIdleFighterAndARival) {
    QuiverlingController& rig = watch(dressedAs(kPoser, {}));
    // The charge is complete, but there is no rival, so the skill is refused. Next a rival comes
    // while the bow is drawn, and that is refused too.
    wait(kChargeSeconds + 1);
    EXPECT_FALSE(rig.UseSkill());
    rig.bowling(1, 0.5f);
    fighter({-200, 0}, false);
    wait(1);
    EXPECT_FALSE(rig.UseSkill());
    EXPECT_TRUE(holds(rig, "Bow")) << "a refused skill leaves the weapon alone";

    // Nothing calls the skill from here on: idle, charged and facing a rival, the fighter starts
    // it unasked and turns left towards the rival at -200.
    rig.idle();
    wait(0.2f);
    EXPECT_TRUE(rig.facesLeft());
    EXPECT_TRUE(holds(rig, "Prop"));
    EXPECT_FALSE(rig.isShootable());
    EXPECT_EQ(effects, 0);
    wait(0.4f);
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(holds(rig, "Bow"));
    EXPECT_TRUE(rig.isShootable());
    wait(kChargeSeconds);
    EXPECT_EQ(effects, 2);
}

TEST_F(SkillDriverTest, ASkillThatHasBegunOutlivesItsFighter) {
    fighter({200, 0}, false);
    QuiverlingCharacter& poser = dressedAs(kPoser, {});
    ASSERT_TRUE(watch(poser).UseSkill());
    poser.die();
    // Twice the charge time would be enough for a second effect, so this also shows that a dead
    // fighter does not start again.
    wait(2 * kChargeSeconds);
    EXPECT_EQ(effects, 1);
}

TEST_F(SkillDriverTest, AWeaponSkillLendsItsWeaponForOneShotAndKeepsTheBowDrawn) {
    QuiverlingController& rig = watch(dressedAs(kLancer, {}));
    rig.shot(400, 45, ArrowController::kNoDestination);
    wait(1);
    EXPECT_EQ(effects, 0);
    // A value of -1 leaves that part of the pose alone: the first call sets only the aim, the
    // second only the pull. Both must survive the change of weapon.
    rig.bowling(-1, 0.75f);
    rig.bowling(0.5f, -1);
    // With the second already waited this makes 2.1, just past the charge time.
    wait(kChargeSeconds - 0.9f);
    EXPECT_TRUE(holds(rig, "Lance"));
    EXPECT_FALSE(holds(rig, "Bow"));
    EXPECT_FLOAT_EQ(rig.anim().state("Shot").length(), 3 * kShotSeconds);
    EXPECT_FLOAT_EQ(rig.anim().state("Bowing").normalizedTime(), 0.75f);
    EXPECT_FLOAT_EQ(rig.anim().state("Pulling").normalizedTime(), 0.5f);

    // The lance's clip takes 0.3 seconds, and the wait covers it. The effect comes with this throw
    // and not with the change of weapon.
    rig.shot(400, 45, ArrowController::kNoDestination);
    wait(0.4f);
    EXPECT_EQ(effects, 1);
    EXPECT_THAT(flyingArrows(), testing::SizeIs(2));
    EXPECT_TRUE(holds(rig, "Bow"));
    EXPECT_TRUE(rig.isShootable());
    wait(kChargeSeconds);
    EXPECT_TRUE(holds(rig, "Lance"));
}

TEST_F(SkillDriverTest, SwappingWeaponsDoesNotUnpauseTheGame) {
    QuiverlingController& rig = *dressedAs(kLancer, {}).archer();
    // With time stopped and no frame run, the swap must happen within the call and must not leave
    // the scale changed.
    gameTime().scale = 0;
    rig.SetSpecialControllableSkill(true);
    EXPECT_TRUE(holds(rig, "Lance"));
    EXPECT_EQ(gameTime().scale, 0);
}

TEST_F(SkillDriverTest, TheIndicatorFollowsEachFighterOfAMatchAndGoesForOneWithoutASkill) {
    const Ref<StickmanSkillViewController> view = indicator();
    // The same view serves both lives: half the charge time fills half the picture, and a death
    // empties it for the next fighter.
    for (int life = 0; life < 2; ++life) {
        QuiverlingCharacter& poser = dressedAs(kPoser, {});
        poser.node().add<StickmanSkillViewRegister>();
        wait(kChargeSeconds / 2);
        EXPECT_NEAR(view->TopImage->fillAmount, 0.5f, 0.03f);
        poser.die();
        wait(0.5f);
        EXPECT_EQ(view->TopImage->fillAmount, 0);
    }
    fighter({}, true).node().add<StickmanSkillViewRegister>();
    frames();
    EXPECT_FALSE(view);
}
