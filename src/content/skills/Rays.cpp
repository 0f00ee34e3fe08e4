// The three skills that go in a straight line. Their fighter leaps up to point at the rival, since from the
// tower the barrier would nearly always be in the way.

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/skills/CowboySkillController.h"
#include "battle/skills/IronmanSkillController.h"
#include "battle/skills/SpidermanSkillController.h"
#include "content/fighters/Moves.h"
#include "content/kit/Labels.h"
#include "content/skills/SkillEffects.h"
#include "content/skills/SkillParts.h"
#include "content/skills/Skills.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Resources.h"

namespace skills {
namespace {

using figure::FigurePose;

// Seconds into the pose.
constexpr float kCrouched = 0.12f, kAloft = 0.38f, kFired = 0.44f, kFalling = 0.7f, kLanded = 0.94f;
constexpr float kStanding = 1.06f;

constexpr float kLeapHeight = 135;
/// From a high perch it leaps less, and stays on the screen.
constexpr float kHighestFeet = 50;
/// In the menus it only hops, and takes its time.
constexpr float kHopHeight = 7;
constexpr float kSlowMotion = 1.6f;

// From the hand.
constexpr Vec2 kRevolverMuzzle{21, 6};
constexpr Vec2 kWrist{7, 0};

constexpr Color kJetColor = Color::hex(0x4FF0FF);

/// Crouches, springs up with the arm thrust out, is kicked by the shot and lands. `kick` is how far that
/// throws the arm up, in degrees.
figure::PoseKeys pointing(const FigurePose& rest, float kick, float hop) {
    FigurePose crouched{.nearArm = {-100, 130}, .farArm = {-150, 40}, .weapon = 60, .lean = -12};
    crouched.stand(rest.hips + Vec2{-2, -9});

    FigurePose aloft{.nearArm = {0, 0}, .farArm = {-165, 45}, .lean = -2};
    aloft.stand(rest.hips + Vec2{0, hop}, {7, 14 + hop}, {-19, 10 + hop});

    FigurePose kicked = aloft;
    kicked.nearArm = {kick / 3, kick / 2};
    kicked.weapon = kick * 1.4f;
    kicked.lean = 6;

    FigurePose landed = rest;
    landed.stand(crouched.hips);
    return {{0, rest},
            {kCrouched, crouched, Ease::OutQuad},
            {kAloft - 0.06f, aloft, Ease::OutCubic},
            {kFired, aloft},
            {kFired + 0.06f, kicked, Ease::OutQuad},
            {kFalling, aloft, Ease::InOutSine},
            {kLanded, landed, Ease::InQuad},
            {kStanding, rest, Ease::OutSine}};
}

/// The whole fighter moves, with its health bar and its shield, and comes down even if its pose is cut short.
void leap(QuiverlingCharacter& fighter) {
    Node& root = fighter.node();
    const float top = std::clamp(kHighestFeet - root.worldPosition().y, 0.f, kLeapHeight);
    const Curve height{
        {kCrouched, 0}, {kAloft, top, Ease::OutCubic}, {kFalling, top + 4}, {kLanded, 0, Ease::InQuad}};
    const auto lift = [&root, height](float time) { root.setPosition({0, height.evaluate(time)}); };
    tween::number(root, 0, kLanded, lift, {.duration = kLanded});
}

/// Gives the fighter the pose and the leap, and returns what streams from its feet on the way up.
ParticleSystem& addLeap(Node& fighter, float chargeSeconds, float kick, AudioClip sound, Sprite wake) {
    const FigurePose ready = figure::movesOf(figure::Handling::Flick).ready;
    chargePose(fighter, chargeSeconds, figure::poseClip(pointing(ready, kick, 0), figure::kWholeBody),
               kFired);

    Node& feet = addPiece(fighter, "", "Leap").at({-6, 8});
    feet.drawOrder = figure::kBehind;
    auto& stream = addStream(feet, "Wake", wake, 50);
    stream.playOnStart = stream.looping = false;
    stream.duration = kFalling;
    stream.area = {22, 4};
    stream.direction = -90;
    stream.spread = 30;
    stream.speed = {30, 90};
    stream.size = {8, 14};

    auto& cues = feet.add<Cues>();
    cues.onUse.wire(leap).wire(stream, &ParticleSystem::play);
    playAt(cues.onUse, "swipe");
    playAt(cues.onApply, sound);
    return stream;
}

/// The pose for the menus, with the child "Ray" of the effects at `muzzle`, seen from the shot until the
/// fall.
AnimationClip performPointing(const Performer& performer, float kick, Vec2 muzzle, Sprite ray) {
    constexpr Vec2 kHand{33, 57 + kHopHeight};
    kit::picture(performer.effects.addChild("Muzzle").at(kHand + muzzle), "Ray", ray);

    figure::PoseKeys keys = pointing(performer.rest, kick, kHopHeight);
    for (auto& key : keys) key.time *= kSlowMotion;
    AnimationClip clip = figure::poseClip(keys, figure::kWholeBody);
    clip.opacity("Shot",
                 {{0, 0}, {kFired * kSlowMotion, 1, Ease::Step}, {kFalling * kSlowMotion, 0, Ease::InCubic}});
    return clip;
}

constexpr char kRayPath[] = "Shot/Muzzle/Ray";
constexpr float kRayStart = kFired * kSlowMotion, kRayEnd = kFalling * kSlowMotion;

constexpr float kRevolverKick = 30, kThreadKick = 10, kBeamKick = 0;

void addQuickDraw(Node& fighter) {
    addLeap(fighter, 9, kRevolverKick, "skill-cowboy", "smoke").duration = kAloft;
    addProp(fighter, "revolver");
    auto& skill = addToHand(fighter, "Skill", kRevolverMuzzle).add<CowboySkillController>();
    skill.damage = 75;
    skill.Force = kSkillForce;
    skill.ShotPrefab = resources().loadTemplate<AnimateShotController>(kBulletTemplate);
}

AnimationClip performQuickDraw(const Performer& performer) {
    AnimationClip clip = performPointing(performer, kRevolverKick, kRevolverMuzzle, "hit-burst");
    clip.scale(kRayPath, {{kRayStart, 0.4f}, {kRayStart + 0.08f, 0.8f}, {kRayEnd, 0}})
        .position(kRayPath, {{kRayStart, {6, 0}}, {kRayEnd, {22, 0}, Ease::OutCubic}});
    return clip;
}

void addWeb(Node& fighter) {
    addLeap(fighter, 6, kThreadKick, "skill-weaver", "sparkle").tints = {theme::kCream, theme::kMuted};
    auto& skill = addToHand(fighter, "Skill", kWrist).add<SpidermanSkillController>();
    skill.SpiderSilkPrefab = resources().loadTemplate<SpiderSilkController>(kThreadTemplate);
    skill.SpiderWebPrefab = resources().loadTemplate(kWebTemplate);
    skill.AudioClip = "arrow-blocked";
}

AnimationClip performWeb(const Performer& performer) {
    AnimationClip clip = performPointing(performer, kThreadKick, kWrist, "web");
    clip.scale(kRayPath, {{kRayStart, 0.1f}, {kRayEnd, 0.55f, Ease::OutCubic}})
        .rotation(kRayPath, {{kRayStart, 0}, {kRayEnd, -90, Ease::OutCubic}})
        .position(kRayPath, {{kRayStart, {}}, {kRayEnd, {26, 0}, Ease::OutCubic}});
    return clip;
}

void addBeam(Node& fighter) {
    auto& jet = addLeap(fighter, 9, kBeamKick, "skill-automaton", "smoke");
    jet.rate = 90;
    jet.speed = {120, 220};
    jet.lifetime = {0.15f, 0.28f};
    jet.tints = {kJetColor, theme::kWhite};

    auto& skill = addToHand(fighter, "Skill", kWrist).add<IronmanSkillController>();
    skill.damage = 100;
    skill.Force = kSkillForce;
    skill.LazerPrefab = resources().loadTemplate<LazerController>(kBeamTemplate);
}

AnimationClip performBeam(const Performer& performer) {
    AnimationClip clip = performPointing(performer, kBeamKick, kWrist, "beam");
    clip.scaleXY(kRayPath,
                 {{kRayStart, {0.1f, 0.5f}}, {kRayStart + 0.08f, {0.5f, 1.2f}}, {kRayEnd, {0.5f, 0.6f}}});
    kit::picture(performer.effects.child("Muzzle"), "Glow", "glow", 0.5f)->color = kJetColor;
    return clip;
}

}  // namespace

const Skill& quickDraw() {
    static const Skill skill{.addTo = addQuickDraw, .perform = performQuickDraw};
    return skill;
}

const Skill& web() {
    static const Skill skill{.addTo = addWeb, .perform = performWeb};
    return skill;
}

const Skill& beam() {
    static const Skill skill{.addTo = addBeam, .perform = performBeam};
    return skill;
}

}  // namespace skills
