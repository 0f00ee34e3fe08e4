/*
 * Plays out shots, bow pulls, deaths and blasts on a stage and checks the results against the
 * weapon and character tables. A shot runs through duel(), which clears the stage and returns two
 * fighters, and then loose(), which draws, shoots and hands back the new missiles. The tests then
 * advance the game by frames or seconds and read health, sounds, positions and Ref handles, which
 * compare equal to null once their object is destroyed. Since each duel() clears the stage,
 * fighters from one call must not be used after the next.
 */
#include "battle/weapons/ExplodeBehavior.h"
#include "content/fighters/CharacterPicture.h"
#include "content/fighters/Costume.h"
#include "content/fighters/DragArea.h"
#include "content/fighters/Effects.h"
#include "content/fighters/Face.h"
#include "core/catalogue/WeaponPref.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "support/FigureTest.h"

namespace {

using testing::Contains;

class FighterContentTest : public FigureTest {
protected:
    // Holds references and owns nothing, so it is valid only while the pair stands on the stage.
    // Structured bindings taken from it name the same two fighters.
    struct Duel {
        QuiverlingCharacter& shooter;
        QuiverlingCharacter& target;
    };

    /// On a cleared stage, with the shooter on the left for a `side` of 1 and on the right for -1.
    Duel duel(float side, int weapon = 0, Vec2 targetFeet = {250, -40}) {
        clearStage();
        // Multiplying x by the side mirrors the whole setup: for -1 the shooter stands at 270
        // facing left and the default target at -250 facing right. Heights stay the same.
        const Duel pair{stand({{-270 * side, -130}, side > 0, weapon}),
                        stand({targetFeet * Vec2{side, 1}, side < 0})};
        // One frame runs before the sounds are forgotten, so anything played while the fighters
        // were being set up cannot satisfy a later check on played().
        game->frame();
        audio().forgetPlayed();
        return pair;
    }

    /// Returns the missiles, as they leave.
    std::vector<Ref<ArrowController>> loose(QuiverlingCharacter& shooter, float degrees, Vec2 target) {
        draw(shooter, degrees);
        game->wait(0.2f);
        // Missiles from earlier shots may still be on the stage. Noting them just before the shot
        // lets the loop below pick out the new ones, however many the weapon sends.
        const auto earlier = world().findAll<ArrowController>();
        shoot(shooter, degrees, target);
        // A failed wait is reported but does not end the helper, so the result may be empty;
        // callers that need a missile use at(0), which throws in that case.
        EXPECT_TRUE(waitUntil([&] { return !shooter.archer()->inShooting; }));
        std::vector<Ref<ArrowController>> missiles;
        for (ArrowController* missile : world().findAll<ArrowController>()) {
            if (std::ranges::find(earlier, missile) == earlier.end()) missiles.emplace_back(missile);
        }
        return missiles;
    }

    // Gathers one collider per entry of bones::kAll, so a ray hit can be matched to this fighter
    // and not to a shield, the ground or the other archer.
    static std::vector<Collider*> limbsOf(const QuiverlingCharacter& fighter) {
        std::vector<Collider*> limbs;
        limbs.reserve(std::size(bones::kAll));
        for (const auto& entry : bones::kAll) limbs.push_back(&segment(fighter, entry.bone).get<Collider>());
        return limbs;
    }

    // Casts a ray over the path that a point covered in one frame. A path of no length has no
    // direction, so it counts as no crossing before a ray is cast.
    static bool crossesLimb(const QuiverlingCharacter& fighter, Vec2 from, Vec2 to) {
        return from != to && std::ranges::any_of(physics().raycastAll(from, to - from, distance(from, to)),
                                                 [limbs = limbsOf(fighter)](const RayHit& hit) {
                                                     return std::ranges::count(limbs, hit.collider) > 0;
                                                 });
    }

    // Measures how far the skeleton has been pulled apart: for each bone with a parent, the gap
    // between the joint's place on the parent and the bone's own origin, both in world space. The
    // root has no parent and is skipped.
    static float widestJoint(const QuiverlingCharacter& fighter) {
        float widest = 0;
        for (const auto& shape : figure::boneShapes()) {
            if (!shape.parent()) continue;
            const Vec2 socket = segment(fighter, *shape.parent()).toWorld(shape.joint);
            widest = std::max(widest, distance(socket, segment(fighter, shape.bone).worldPosition()));
        }
        return widest;
    }
};

TEST_F(FighterContentTest, EveryWeaponKillsPlainAndSuperFacingBothWays) {
    for (const auto& listed : WeaponPref::weapons()) {
        SCOPED_TRACE(listed.resourceName);
        const figure::Weapon& weapon = figure::weapons().at(listed.index);
        const WeaponPref::Listing& listing = WeaponPref::kListings[listed.index];
        const int factor = listing.powerFactor;
        // The catalogue keeps the delay as text, so it is parsed before being compared with the
        // number that the fighter uses.
        EXPECT_FLOAT_EQ(weapon.reload, std::stof(listed.delayDescribe)) << "its fighter's reload, its delay";
        // The advertised factor is shared between count and strength: three missiles at factor 1
        // and one missile at factor 3 both make 3.
        EXPECT_EQ(weapon.powerUp.missiles * weapon.powerUp.damageFactor, static_cast<float>(factor))
            << "its fighter's super power, its catalogue's";
        EXPECT_EQ(weapon.powerUp.missiles == 1, listing.powerType == WeaponPref::PowerType::Damage)
            << "more missiles, or more damage";

        for (const auto& [side, super] : {std::pair(1.f, false), {-1.f, false}, {1.f, true}, {-1.f, true}}) {
            SCOPED_TRACE(fmt::format("side {}, super {}", side, super));
            auto [shooter, target] = duel(side, listed.index);
            // Six shots are the limit for a kill; the loop ends early when the target dies, and
            // the check after it fails if the target is still standing.
            for (int shots = 0; shots < 6 && target.isAlive(); ++shots) {
                // The super arrow is asked for again before each shot, because the damage check
                // below expects the factor on all of them.
                if (super) shooter.superArrow();
                float damage = 0;
                for (const auto& missile : loose(shooter, 25, middleOf(target, bones::BackBone)))
                    damage += missile->damage;
                // The picture's name does not contain the side, so only the run from the left
                // takes one, and only on its first shot.
                if (shots == 0 && side > 0) {
                    game->wait(0.15f);
                    snapshot(fmt::format("flight-{}{}", listed.index, super ? "-super" : ""));
                }
                // Damage is summed over the missiles of one shot, so a split shot and a single
                // strong one meet the same formula. A listed damage of 0.5 gives 25 + 22.5 = 47.5,
                // and a super factor of 3 makes it 142.5.
                EXPECT_FLOAT_EQ(damage, (25 + 45 * listed.damage) * (super ? factor : 1));
                // The missiles need time to land before the loop asks whether the target is alive.
                game->wait(2);
            }
            EXPECT_FALSE(target.isAlive());
            EXPECT_THAT(audio().played(), Contains(weapon.shotSound));
            game->wait(7);
        }
    }
}

TEST_F(FighterContentTest, MissilesStickBounceShatterOrExplodeEvenAtCloseRange) {
    constexpr int kRacket = 3;
    struct Case {
        int weapon;
        const char* sound;
        bool stays;
    };
    for (const auto& [weapon, sound, stays] : {Case{0, "arrow-flesh", true},
                                               {1, "arrow-flesh", true},
                                               {kRacket, "bounce", false},
                                               {5, "explosion", false},
                                               {7, "break-brick", false},
                                               {8, "break-glass", false}}) {
        SCOPED_TRACE(weapon);
        // The ball must meet the head squarely to come back.
        auto [shooter, target] = duel(1, weapon, {-150, weapon == kRacket ? -141.f : -130.f});
        // A large reserve of health lets the target survive the hit, which the wait below
        // recognises by the fraction falling under 1.
        target.health().setMaximumHealth(1000);
        const Ref<Node> missile = loose(shooter, 0, ArrowController::kNoDestination).at(0)->node();
        // The init-capture gives the lambda its own reference, since capturing a structured
        // binding directly is not accepted by every compiler.
        ASSERT_TRUE(waitUntil([&target = target] { return target.health().fraction() < 1; }, 0.5f));
        const float struckAt = missile->worldPosition().x;
        game->wait(0.25f);
        EXPECT_THAT(audio().played(), Contains(sound));
        // The shot flew to the right, so coming back means a smaller x: a ball that struck at -160
        // must be left of -170 a quarter of a second later.
        if (weapon == kRacket) {
            EXPECT_LT(missile->worldPosition().x, struckAt - 10);
        }
        game->wait(7);
        // The Ref tells whether the node still exists after seven seconds: stuck arrows remain,
        // while the other missiles have been removed.
        EXPECT_EQ(missile != nullptr, stays);
    }
}

TEST_F(FighterContentTest, EveryMissileSpringsOffAShield) {
    for (const auto& listed : WeaponPref::weapons()) {
        SCOPED_TRACE(listed.resourceName);
        auto [shooter, target] = duel(1, listed.index);
        target.addShield(true, false, 5);
        const auto missile = loose(shooter, 25, middleOf(target, bones::BackBone)).at(0);
        game->wait(2);
        EXPECT_THAT(audio().played(), Contains("arrow-blocked"));
        // Still simulating means that the missile did not lodge in anything, and a negative x
        // velocity means that it was turned back, as it left the shooter towards the right.
        EXPECT_EQ(missile->status, ArrowController::ArrowStatus::simulating);
        EXPECT_LT(missile->rigidBody().velocity.x, 0);
        EXPECT_EQ(target.health().fraction(), 1);
    }
}

TEST_F(FighterContentTest, NoArrowPassesThroughALimbAndNoRagdollComesApart) {
    // The fixed seed makes each round repeatable, so the round number in a failure's trace leads
    // back to the same shot.
    Random dice(7);
    int hits = 0;
    constexpr int kShots = 300;
    float widest = 0;
    for (int round = 0; round < kShots; ++round) {
        SCOPED_TRACE(round);
        auto [shooter, target] = duel(round % 2 ? 1 : -1, 0, {dice.real(180, 330), dice.real(-105, 95)});
        // With a single point of health a hit is meant to kill, so isAlive() serves below as the
        // test for having been struck.
        target.health().setMaximumHealth(1);
        // Every third target holds a drawn bow, so the limbs are also tried in poses other than
        // standing.
        if (round % 3 == 0) draw(target, dice.real(-50, 50));
        const Vec2 spot = target.node().toWorld({0, dice.real(5, 83)});
        // A rough aim in degrees from the difference in height alone: a spot 70 units above the
        // shooter's shoulder line gives 10. The next statement adds 8 to 30 degrees for the arc
        // and caps the sum at 49, so 30 + 25 becomes 49 and not 55.
        const float direct = (spot - shooter.node().toWorld({0, 57})).y / 7;
        const Ref<ArrowController> arrow =
            loose(shooter, std::min(direct + dice.real(8, 30), 49.f), spot).at(0);

        for (int frame = 0; frame < 240 && target.isAlive(); ++frame) {
            // The position is taken before the step, so the ray covers the stretch flown in that
            // frame and a fast arrow cannot jump over a thin limb unnoticed.
            const Vec2 from = arrow->node().worldPosition();
            game->frame();
            if (!target.isAlive() || !crossesLimb(target, from, arrow->node().worldPosition())) continue;
            // A tip that has just gone in is noticed at the next step.
            game->frame();
            ASSERT_FALSE(target.isAlive());
        }
        // A miss is no failure by itself; it just goes uncounted, and the total after the loop
        // limits how many there may be.
        if (target.isAlive()) continue;
        ++hits;
        const Collider& struck = *target.lastImpactInfo->Collider;
        EXPECT_LT(physics().distance(struck, arrow->get<Collider>()).distance, 0.5f) << "it hangs in the air";
        for (int frame = 0; frame < 90; ++frame) {
            game->frame();
            // The widest gap is kept over the falls of all rounds, whereas the check after this
            // loop looks at the joints once the body has had 90 frames to settle.
            widest = std::max(widest, widestJoint(target));
        }
        EXPECT_LT(widestJoint(target), 2) << "more than a breath";
    }
    // More than 285 of the 300 shots must hit, or the checks above would have examined too few
    // impacts to mean much.
    EXPECT_GT(hits, kShots * 0.95);
    EXPECT_LT(widest, figure::kLimbThickness) << "a gap would show";
}

TEST_F(FighterContentTest, BothHandsStayOnTheBowWhichPointsAlongThePull) {
    for (const float side : {1.f, -1.f}) {
        auto [shooter, target] = duel(side);
        figure::dragArea(*stage, *shooter.node().findAbove<StickmanUpdater>());
        game->wait(0.1f);
        game->press({});
        for (float degrees = -48; degrees < 50; degrees += 12) {
            SCOPED_TRACE(degrees);
            const Vec2 aim = Vec2::fromAngle(degrees) * Vec2{side, 1};
            // The finger moves against the aim, as on a bowstring. The pull grows with the angle,
            // from 27 units at -48 degrees to 123 at 48, so its length varies along with its
            // direction.
            game->move(-aim * (75 + degrees));
            game->wait(0.2f);
            const Node& rig = shooter.archer()->node();
            const Node& nock = rig.child(figure::gripPath(bones::LeftWrist)).child(figure::kNockPath);
            // The nock hangs below the left hand's grip and the right hand has a grip of its own,
            // so their meeting shows that both arms reach the same bow.
            EXPECT_LT(distance(nock.worldPosition(),
                               rig.child(figure::gripPath(bones::RightWrist)).worldPosition()),
                      1);
            // Compares directions as vectors, which avoids angles that wrap round when facing
            // left. Between unit vectors a gap of 0.02 is about 1.1 degrees.
            EXPECT_LT(distance(nock.toWorldVector({1, 0}), aim), 0.02f);
        }
        game->release({-100 * side, 0});
        game->wait(0.1f);
        EXPECT_THAT(audio().played(), testing::IsSupersetOf({"aiming", "shoot"}));
    }
}

TEST_F(FighterContentTest, EveryCharacterDressesAFighterAndHasAPicture) {
    const auto weapons = static_cast<int>(WeaponPref::weapons().size());
    for (const auto& armor : ShopArmorList::armors()) {
        SCOPED_TRACE(armor.ID);
        const figure::Character& character = figure::characters()[armor.index];
        clearStage();
        // The remainder hands the weapons round in turn, so there may be more characters than
        // weapons: with 10 weapons, character 12 would carry weapon 2.
        auto& fighter = stand({.weapon = armor.index % weapons, .character = armor.index});
        auto& picture = figure::characterPicture(*stage, armor.index);
        picture.setAnimation(0, "skill", false);
        game->wait(picture.animationLength("skill") + 0.1f);

        EXPECT_EQ(fighter.health().currentHealth, 100 + armor.boostHealth);
        // The left shin wears the plain colour and the right one its far shade, which sets the two
        // legs apart.
        EXPECT_EQ(segment(fighter, bones::LeftShin).child("Limb/Skin").get<Image>().color, character.color);
        EXPECT_EQ(segment(fighter, bones::RightShin).child("Limb/Skin").get<Image>().color,
                  figure::farShade(character.color));
        // The picture shares the stage with the fighter and must be gone before the snapshots
        // below.
        picture.node().destroy();
        draw(fighter, 20);
        game->wait(0.5f);
        snapshot(std::string("drawing-") + character.name);
        fighter.die();
        game->wait(1.5f);
        snapshot(std::string("fallen-") + character.name);
        const auto faces = segment(fighter, bones::Head).findAllBelow<figure::Face>();
        // Stops here unless there is exactly one face, since the next line reads the first
        // element.
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(faces[0]->get<Image>().sprite.name(), character.name + std::string("-head-ko"));
    }
}

TEST_F(FighterContentTest, ABlastHurtsEachFighterInItOnceShieldedOrNot) {
    auto& bare = stand({{-30, 0}});
    auto& shielded = stand({{30, 0}});
    auto& distant = stand({{200, 0}});
    shielded.addShield(true, false, 5);
    game->frame();

    Node& blast = figure::addExplosion(*stage, 50).at({0, 40});
    // The trigger circle has the same radius as the explosion, 50, so it reaches the fighters at
    // -30 and 30 but not the one at 200.
    blast.addChild("Physic").add<CircleCollider>(50).isTrigger = true;
    blast.add<ExplodeBehavior2>().PlayParticle();
    game->wait(1);
    // One hit takes 67 of the 100 points. A fighter has many limb colliders inside the circle, so
    // a blast counted per limb would leave less than 33; the shield makes no difference.
    EXPECT_EQ(bare.health().currentHealth, 33);
    EXPECT_EQ(shielded.health().currentHealth, 33);
    EXPECT_EQ(distant.health().currentHealth, 100);
    EXPECT_EQ(world().find<ExplodeBehavior2>(), nullptr);
}

}  // namespace
