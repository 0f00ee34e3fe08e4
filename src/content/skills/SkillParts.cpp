/*
 * The building blocks of the skills. A skill is either a pose, set up by `chargePose` and often
 * with a prop in the hand, or a shot with a special weapon, set up by `chargeWeapon`; both
 * describe it in a `StickmanSkillInformation` on the fighter. `Cues` turns the use and the effect
 * into events for sights and sounds. The particle helpers set defaults and return the system, so
 * that callers can change them.
 */
#include "content/skills/SkillParts.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanArmorUpdate.h"
#include "battle/skills/StickmanSkillInformation.h"
#include "battle/weapons/WeaponParts.h"
#include "content/fighters/Effects.h"
#include "content/fighters/Skeleton.h"
#include "content/kit/Labels.h"
#include "core/scene/SoundController.h"
#include "engine/effects/Trail.h"

namespace skills {
namespace {

std::string nearHand() {
    return figure::gripPath(bones::LeftWrist);
}

/// It is part of the weapon, and so comes and goes with it.
void addGlitter(Node& weapon, Color color) {
    // The weapon must already have its missile, for the glow is placed where that is.
    Node& missile = weapon.findBelow<WeaponGenerator>()->node();
    Node& aura = weapon.addChild("Aura").at(missile.position());
    aura.setSiblingIndex(0);
    kit::picture(aura, "Glow", "glow")->color = color;

    auto& sparks = addStream(aura, "Sparks", "sparkle", 14);
    // Eight sparks at once, so that the glitter does not have to build up.
    sparks.bursts = {{0, 8}};
    sparks.speed = {30, 70};
    sparks.drag = 2;
    sparks.size = {8, 14};
    sparks.tints = {color, theme::kWhite};
}

}  // namespace

// An override has to call this, or `onUse` stays silent. Without an archer nothing is subscribed.
void Cues::firstFrame() {
    CharacterSkill::firstFrame();
    if (Archer()) Archer()->archer()->OnUseSkill.add(*this, [this] { onUse(*Archer()); });
}

void Cues::ApplySkill() {
    if (Archer()) onApply(*Archer());
}

Node& addPiece(Node& fighter, const std::string& path, std::string name) {
    // With an empty path the piece sits on the rig's root, as the sounds of `chargeWeapon` do.
    Node& piece = fighter.child(bones::kRigRoot).child(path).addChild(std::move(name));
    piece.add<ArmorUpdateRegister>();
    return piece;
}

Node& addToHand(Node& fighter, std::string name, Vec2 at) {
    return addPiece(fighter, nearHand(), std::move(name)).at(at);
}

void playAt(Event<QuiverlingCharacter&>& cue, AudioClip sound) {
    cue.wire([sound] { SoundController::play(sound); });
}

// `applyTime` counts from the start of the clip, and may be later than the moment the hand lets
// go, as for the gift.
void chargePose(Node& fighter, float chargeSeconds, AnimationClip clip, float applyTime) {
    auto& skill = fighter.add<StickmanSkillInformation>();
    skill.SkillLoadingTime = chargeSeconds;
    skill.SkillApplyTime = applyTime;
    skill.SkillClip = std::move(clip);
}

std::string addProp(Node& fighter, Sprite sprite) {
    Node& prop = addToHand(fighter, "Prop");
    prop.drawOrder = figure::kWeapon;
    // Hidden to begin with, as it belongs to the pose alone.
    prop.setActive(false);
    prop.add<WeaponRegister>(WeaponRegister::kSpecial);
    kit::picture(prop, "Picture", sprite);
    // Must match the name given above, because clips find the prop by this path.
    return nearHand() + "/Prop";
}

figure::Weapon specialWeapon(std::string name, figure::Handling handling, float damage,
                             const figure::Missile& missile) {
    return {.templateName = std::move(name),
            .handling = handling,
            .shotSound = "shoot-axe",
            .powerUp = {.damageFactor = 2},
            .missile = missile,
            .damage = damage};
}

// Takes the first weapon found below the fighter, so the template must have been given its weapon
// before this. No clip and no time of effect are set, unlike in `chargePose`.
void chargeWeapon(Node& fighter, float chargeSeconds, Color glitter, AudioClip shotSound) {
    fighter.add<StickmanSkillInformation>().SkillLoadingTime = chargeSeconds;
    addGlitter(fighter.findBelow<WeaponRegister>()->node(), glitter);

    auto& cues = addPiece(fighter, "", "Sounds").add<Cues>();
    playAt(cues.onUse, "skill-ready");
    playAt(cues.onApply, shotSound);
}

ParticleSystem& addPuff(Node& parent, std::string name, Sprite sprite, int count) {
    auto& puff = figure::addBurst(parent.addChild(std::move(name)), sprite, count);
    puff.playOnStart = false;
    puff.lifetime = {0.3f, 0.48f};
    return puff;
}

ParticleSystem& addStream(Node& parent, std::string name, Sprite sprite, float rate) {
    auto& stream = parent.addChild(std::move(name)).add<ParticleSystem>(sprite);
    stream.looping = true;
    stream.rate = rate;
    stream.lifetime = {0.3f, 0.5f};
    // Full size for the first 0.3 of its life, then down to nothing: a particle that lives 0.5 s
    // starts to shrink at 0.15 s.
    stream.sizeOverLife = {{0.3f, 1}, {1, 0}};
    return stream;
}

void streak(Node& missile, Color color, float width) {
    // Changes the trail the missile already has; it needs a child "Wake" that carries one.
    auto& trail = missile.child("Wake").get<Trail>();
    trail.color = color;
    trail.width = width;
    trail.lifetime = 0.3f;
}

}  // namespace skills
