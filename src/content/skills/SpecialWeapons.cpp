// The skills that are one shot with a weapon of their own. A plain archer has 100 health, and a tough one
// 150.

#include "battle/weapons/ExplodeBehavior.h"
#include "battle/weapons/SnowWeaponController.h"
#include "content/fighters/Effects.h"
#include "content/kit/Theme.h"
#include "content/skills/SkillParts.h"
#include "content/skills/Skills.h"

namespace skills {
namespace {

using figure::Handling;
using figure::Landing;

constexpr Color kTeal = Color::hex(0x4FF0D8);
constexpr Color kGold = Color::hex(0xFFE05C);
constexpr Color kEmber = Color::hex(0xFF8A3C);
constexpr Color kFrost = Color::hex(0xC8F4FF);
constexpr Color kStone = Color::hex(0xA9A5C2);

// Used for the explosion and for its collider, so that the blast reaches as far as it looks.
constexpr float kBlastRadius = 70;

// On an unchanged path gravity goes with one over the time squared, and 1 / (2/3)² is 2.25. The
// launch must be 1.5 times as fast to match, so the two belong together.
void finishLance(Node& missile) {
    streak(missile, kGold, 7);
    auto& arrow = missile.get<ArrowController>();
    // The same path as any other shot, in two thirds of the time.
    arrow.gravityScale = 2.25f;
    arrow.sharpness = kInfinity;
    arrow.piercing = 0.3f;
}

void finishSnowball(Node& missile) {
    streak(missile, kFrost, 12);
    // Hung on the wake beside the trail, and also given to the controller below as one of its
    // tails.
    auto& flakes = addStream(missile.child("Wake"), "Flakes", "sparkle", 40);
    flakes.speed = {5, 30};
    flakes.size = {6, 11};

    auto& snow = addPuff(missile, "Snow", "smoke", 22);
    // Inactive as well as waiting to be played, so that neither the snow nor its sound starts with
    // the throw. The controller gets it as its `SnowExploder`.
    snow.node().setActive(false);
    snow.node().drawOrder = 1;
    snow.sprites = {"smoke", "smoke", "shard-ice"};
    snow.tints = {theme::kWhite, kFrost};
    snow.speed = {50, 220};
    snow.drag = 3;
    snow.gravity = 260;
    snow.size = {10, 26};
    snow.lifetime = {0.5f, 0.9f};
    figure::addSound(snow.node(), "thaw");

    auto& ball = missile.add<SnowWeaponController>();
    // This path is the missile's own structure, down to the node that whirls. If that changes, the
    // picture is no longer found here.
    ball.Image = missile.child("Shaft/Whirl/Picture").get<Image>();
    ball.SnowExploder = snow;
    ball.Tails = {flakes};
    // The controller is told which parts make the ball a moving body. They must exist on the
    // missile by now.
    ball.destroyComponents = {missile.get<Collider>(), missile.get<RigidBody>()};
    missile.get<ArrowController>().onHit.wire(ball, &SnowWeaponController::beMirror);
}

void finishBoulder(Node& missile) {
    streak(missile, kEmber, 18);
    // The shards come from the weapon's landing, `Landing::Shatters`; here they only get the
    // colour, size and speed of stone.
    auto& rubble = missile.child("Shards").get<ParticleSystem>();
    rubble.tints = {kStone};
    rubble.size = {10, 20};
    rubble.speed = {100, 260};

    Node& blast = figure::addExplosion(missile, kBlastRadius);
    // The collider starts switched off, so the boulder carries no blast area through the air.
    blast.addChild("Physic").add<CircleCollider>(kBlastRadius).setEnabled(false);
    // The hit sets off the blast, which is added to the missile itself and so is there before the
    // throw.
    missile.get<ArrowController>().onHit.wire(blast.add<ExplodeBehavior2>(), &ExplodeBehavior::PlayParticle);
}

}  // namespace

// Like the others below, it is built on the first call, and later calls return the same one. It
// sets no `perform`, so in the menus the picture throws its prop. Its damage of 77 leaves a plain
// archer 23 health, while a super arrow's 154 is more than a tough one has.
const Skill& thrownShield() {
    static const Skill skill{[](Node& fighter) { chargeWeapon(fighter, 10, kTeal, "skill-guardian"); },
                             specialWeapon("Thrown Shield", Handling::Flick, 77,
                                           {.sprite = "thrown-shield",
                                            .grip = {-10, 0},
                                            .tip = {13, 0},
                                            .thickness = 26,
                                            .whirl = 1100,
                                            .landing = Landing::Bounces,
                                            .finish = [](Node& missile) { streak(missile, kTeal, 16); }})};
    return skill;
}

// At 100 it takes all of a plain archer's health but leaves a tough one 50, unless it is a super
// arrow.
const Skill& lance() {
    static const Skill skill{
        [](Node& fighter) { chargeWeapon(fighter, 10, kGold, "skill-chevalier"); },
        specialWeapon(
            "Lance", Handling::Javelin, 100,
            {.sprite = "lance", .center = {16, 0}, .tip = {56, 0}, .thickness = 6, .finish = finishLance})};
    return skill;
}

// The damage of 150 is exactly a tough archer's health, so it needs no doubling for either kind.
const Skill& greatAxe() {
    static const Skill skill{[](Node& fighter) { chargeWeapon(fighter, 9, kEmber, "skill-viking"); },
                             specialWeapon("Great Axe", Handling::Overarm, 150,
                                           {.sprite = "great-axe",
                                            .center = {22, 0},
                                            .tip = {38, -14},
                                            .thickness = 26,
                                            .whirl = 900,
                                            .stuckAngle = 55,
                                            .finish = [](Node& missile) { streak(missile, kEmber, 16); }})};
    return skill;
}

// The tip lies 9 out, half the thickness of 18, as suits a ball. With 5 to charge it comes round
// sooner than the other weapons here.
const Skill& snowball() {
    static const Skill skill{[](Node& fighter) { chargeWeapon(fighter, 5, kFrost, "skill-zombie"); },
                             specialWeapon("Snowball", Handling::Overarm, 100,
                                           {.sprite = "snowball",
                                            .grip = {-7, 0},
                                            .tip = {9, 0},
                                            .thickness = 18,
                                            .whirl = 400,
                                            .finish = finishSnowball})};
    return skill;
}

// The direct hit of 90 leaves a plain archer 10 health; the blast from `finishBoulder` comes on
// top of the shot. `Landing::Shatters` and the shard have to stay, since that function looks for
// the shards.
const Skill& boulder() {
    static const Skill skill{[](Node& fighter) { chargeWeapon(fighter, 6, kEmber, "skill-golem"); },
                             specialWeapon("Boulder", Handling::Overarm, 90,
                                           {.sprite = "boulder",
                                            .grip = {-16, 0},
                                            .tip = {15, 0},
                                            .thickness = 30,
                                            .whirl = 260,
                                            .landing = Landing::Shatters,
                                            .shard = "shard",
                                            .breakSound = "break-brick",
                                            .finish = finishBoulder})};
    return skill;
}

}  // namespace skills
