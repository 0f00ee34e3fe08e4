#pragma once

#include "battle/skills/CharacterSkill.h"
#include "content/fighters/Weapons.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Event.h"

/// What the skills are put together from.
namespace skills {

/// The `Force` of a skill that strikes: that of a fast arrow.
constexpr float kSkillForce = 480;

/// Lets sights and sounds be wired to the two moments of a skill.
class Cues : public CharacterSkill {
public:
    /// The pose begins, or the special weapon is handed over.
    Event<QuiverlingCharacter&> onUse;
    /// The effect, or the shot.
    Event<QuiverlingCharacter&> onApply;

    void ApplySkill() override;

protected:
    void firstFrame() override;
};

/// Adds a node that is copied to every fighter dressed from this template, at a path below its rig.
Node& addPiece(Node& fighter, const std::string& path, std::string name);
/// A piece at that point of the near hand.
Node& addToHand(Node& fighter, std::string name, Vec2 at = {});
void playAt(Event<QuiverlingCharacter&>& cue, AudioClip sound);

/// Makes the skill a pose, whose effect comes `applyTime` into the clip.
void chargePose(Node& fighter, float chargeSeconds, AnimationClip clip, float applyTime);
/// What the hand holds during that pose, in place of the weapon. Returns its path from the rig.
std::string addProp(Node& fighter, Sprite sprite);
/// A super arrow doubles its damage.
figure::Weapon specialWeapon(std::string name, figure::Handling handling, float damage,
                             const figure::Missile& missile);
/// Makes the skill one shot with the template's weapon, which comes with a chime and glitters in that colour.
void chargeWeapon(Node& fighter, float chargeSeconds, Color glitter, AudioClip shotSound);

/// A new child with one burst of particles, which waits to be played.
ParticleSystem& addPuff(Node& parent, std::string name, Sprite sprite, int count);
/// A new child that sheds particles for as long as it plays.
ParticleSystem& addStream(Node& parent, std::string name, Sprite sprite, float rate);
/// Gives a missile's wake a colour and a width.
void streak(Node& missile, Color color, float width);

}  // namespace skills
