/*
 * Defines the skill in which a broom is thrown and a rider flies on it. The skill joins three
 * parts: the setup on a fighter, the special weapon and the clip that is performed. The setup
 * loads the flying body by its template name, and the body in turn names the template of its
 * rider, so registerFlight has to run before a fighter is given the skill. The broom's tip and the
 * seat are shared constants, which keep the weapon, the body and the performance in agreement.
 */
#include "content/skills/Flight.h"

#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanColorChange.h"
#include "battle/skills/WitchSkillController.h"
#include "battle/weapons/WeaponParts.h"
#include "content/fighters/Effects.h"
#include "content/fighters/Fighters.h"
#include "content/fighters/Moves.h"
#include "content/kit/Labels.h"
#include "content/skills/LandingCloud.h"
#include "content/skills/SkillParts.h"
#include "content/skills/Skills.h"
#include "engine/scene/Resources.h"

namespace skills {
namespace {

using figure::FigurePose;

constexpr char kBodyTemplate[] = "Flying Body";
constexpr char kRiderTemplate[] = "Flying Witch";

constexpr Color kSpellColor = Color::hex(0xC58BFF);
constexpr Vec2 kBroomTip{37, 0};
/// Where the broom is under a rider.
constexpr Vec2 kSeat{0, 33};

/// Bent over the handle, with her heels drawn up.
FigurePose riding(Vec2 shift = {}) {
    // The shift is added to the hips and to both feet alike, so the rider moves as a whole and her
    // legs keep their bend.
    FigurePose pose{.nearArm = {-38, 22}, .farArm = {-44, 20}, .lean = -26, .head = 20};
    return pose.stand(pose.hips + shift, Vec2{2, 17} + shift, Vec2{-8, 19} + shift);
}

/// The smoke in which she comes and goes.
BottleBreakAnimation& addSpellPuff(Node& parent) {
    BottleBreakAnimation& puff = figure::addShards(parent, "smoke", "swipe");
    puff.node().at({0, 42}).drawOrder = 3;
    auto& smoke = puff.get<ParticleSystem>();
    // Smoke is listed twice, so that it outnumbers the sparkles two to one when each entry is
    // picked equally often.
    smoke.sprites = {"smoke", "smoke", "sparkle"};
    smoke.tints = {kSpellColor, theme::kWhite, theme::kMuted};
    smoke.area = {24, 56};
    smoke.speed = {30, 110};
    smoke.drag = 4;
    smoke.gravity = -40;
    smoke.size = {18, 34};
    smoke.spin = {-90, 90};
    smoke.lifetime = {0.25f, 0.5f};
    return puff;
}

void buildRider(Node& root) {
    // Finds the character whose skill points to this very object, so it compares addresses and not
    // contents. The list must hold such a character, since the result is dereferenced at once.
    const auto& witch = *std::ranges::find(figure::characters(), &flight(), &figure::Character::skill);
    figure::buildCharacter(root, {.ID = witch.ID, .name = witch.name, .color = witch.color});
    for (const auto* tint : root.findAllBelow<StickmanColorChange>()) tint->ApplyColor(tint->node());

    auto& fighter = root.get<QuiverlingCharacter>();
    fighter.immortal = true;
    // Her hands are on the broom.
    QuiverlingController& rig = *fighter.archer();
    rig.SpecialWeapon = true;
    rig.SetRegisterWeapon(WeaponRegister::kSpecial);
    figure::applyPose(rig.node(), riding());
    // Both keys hold the same pose, so the loop keeps her still in it. Applying the pose once does
    // not replace this, as the idle state plays a clip of its own.
    rig.anim().addClip(QuiverlingController::idleState,
                       figure::poseClip({{0, riding()}, {1, riding()}}, figure::kWholeBody, Wrap::Loop));
}

void buildBody(Node& root) {
    Node& feet = root.addChild("Holder");
    auto& holder = feet.add<StickmanUpdater>();
    holder.stickmanName = kRiderTemplate;
    // It learns its side only after it has been made.
    holder.originLayers = {layers::kProp, layers::kStickmanA, layers::kStickmanB};
    // Whatever layer a part started on, it goes to the one layer of its side. The lists run in
    // parallel with originLayers, so they take their length from it.
    holder.type1Layers.assign(holder.originLayers.size(), layers::kStickmanA);
    holder.type2Layers.assign(holder.originLayers.size(), layers::kStickmanB);

    // Raised by half the figure's height, so that the lower edge of the box lies at the feet.
    Node& room = feet.addChild("Collider").at({0, figure::kFigureSize.y / 2});
    room.layer = layers::kPhysicsWorld;
    room.add<BoxCollider>(figure::kFigureSize);

    auto& body = root.add<FlyStickmanController>();
    // The weapon's tip turned round, {-37, 0}. It is derived and not written out, so that a broom
    // of another length needs a change in one place.
    body.saddle = -kBroomTip;
    body.seat = kSeat;
    body.onFlightEnded.wire(addSpellPuff(feet), &BottleBreakAnimation::PlayParticle);
}

void finishBroom(Node& missile) {
    streak(missile, kSpellColor, 12);
    auto& sparks = addStream(missile.child("Wake"), "Sparks", "sparkle", 50);
    // At the tail, almost as far behind the middle as the tip is ahead of it. The glow in
    // performFlight has the same place.
    sparks.node().at({-38, 0});
    sparks.speed = {10, 45};
    sparks.size = {8, 15};
    sparks.tints = {kSpellColor, kit::Primary.top, theme::kWhite};

    // Whatever it touches ends the ride.
    auto& arrow = missile.get<ArrowController>();
    arrow.forceFixed = true;
    arrow.piercing = 0;
}

void addFlight(Node& fighter) {
    chargeWeapon(fighter, 10, kSpellColor, "skill-witch");
    Node& piece = addPiece(fighter, "", "Skill");
    // One puff serves both ends of the skill: it plays when the cue for applying comes and again
    // on landing.
    BottleBreakAnimation& puff = addSpellPuff(piece);
    piece.add<Cues>().onApply.wire(puff, &BottleBreakAnimation::PlayParticle);

    auto& skill = piece.add<WitchSkillController>();
    skill.FlyPrefab = resources().loadTemplate<FlyStickmanController>(kBodyTemplate);
    skill.onLanded.wire(puff, &BottleBreakAnimation::PlayParticle);
    addLandingCloud(skill);
}

/// She hops on her broom, and it bobs back and forth under her.
AnimationClip performFlight(const Performer& performer) {
    constexpr float kMounted = 0.3f, kDismounts = 1.6f, kEnd = 1.9f;
    const Keyframe<Vec2> ride[] = {{kMounted, {0, 8}, Ease::OutBack},
                                   {0.7f, {-10, 2}, Ease::InOutSine},
                                   {1.15f, {14, 13}, Ease::InOutSine},
                                   {kDismounts, {0, 6}, Ease::InOutSine}};
    performer.effects.drawOrder = figure::kBehind;
    Node& broom = kit::picture(performer.effects, "Broom", "broom");
    kit::picture(broom, "Glow", "glow", 0.6f).at({-38, 0})->color = kSpellColor;

    figure::PoseKeys poses{{0, performer.rest}};
    std::vector<Keyframe<Vec2>> places{{0, kSeat}};
    // Each key goes into both lists, so rider and broom shift by the same amount at the same time
    // and she stays in her seat. At 0.7 seconds the shift {-10, 2} puts the broom at {-10, 35}.
    for (const auto& [time, shift, ease] : ride) {
        poses.push_back({time, riding(shift), ease});
        places.push_back({time, kSeat + shift, ease});
    }
    poses.push_back({kEnd, performer.rest, Ease::InOutSine});

    AnimationClip clip = figure::poseClip(poses, figure::kWholeBody);
    // The weapon in hand shrinks away by 0.15 seconds while the broom fades in, and grows back
    // from 1.6 to 1.9. The broom has faded by 1.75, so for a moment both can be seen. The poses
    // start and end at rest, which lets the clip join on to what comes before and after.
    clip.position("Shot/Broom", places)
        .opacity("Shot", {{0, 0}, {kMounted / 2, 1}, {kDismounts, 1}, {kEnd - kMounted / 2, 0}})
        .scale(performer.inHand, {{0, 1}, {kMounted / 2, 0}, {kDismounts, 0}, {kEnd, 1, Ease::OutBack}});
    return clip;
}

}  // namespace

const Skill& flight() {
    // Made on the first call and kept, so each call returns the same object. buildRider relies on
    // that address.
    static const Skill skill{
        addFlight,
        specialWeapon("Broom", figure::Handling::Javelin, 100,
                      {.sprite = "broom", .tip = kBroomTip, .thickness = 10, .finish = finishBroom}),
        performFlight};
    return skill;
}

void registerFlight() {
    // The names tie the chain together: addFlight loads the body by the first, and the body's
    // StickmanUpdater carries the second.
    resources().addTemplate(kBodyTemplate, buildBody);
    resources().addTemplate(kRiderTemplate, buildRider);
}

}  // namespace skills
