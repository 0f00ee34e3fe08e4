/*
 * Puts whole fighters together from skeleton, ragdoll, body, weapon, clips and controllers, and
 * registers them as templates. buildFighter makes the undressed archer for a weapon;
 * buildCharacter starts from that and adds colours, costume, health, voice and skill. Within the
 * rig the skeleton has to come first, because the later steps look up its bones by path. The moves
 * that belong to the weapon's handling supply the poses, the clips and the moment of release.
 */
#include "content/fighters/Fighters.h"

#include "battle/Layers.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanArmorUpdate.h"
#include "battle/rig/StickmanColorChange.h"
#include "battle/rig/StickmanStartGenerator.h"
#include "battle/weapons/BowGuideController.h"
#include "content/fighters/Costume.h"
#include "content/fighters/Effects.h"
#include "content/fighters/FighterLooks.h"
#include "content/fighters/HealthBar.h"
#include "content/fighters/HeldWeapon.h"
#include "content/fighters/Moves.h"
#include "content/fighters/Ragdoll.h"
#include "content/kit/Labels.h"
#include "core/catalogue/ShopArmorList.h"
#include "engine/scene/Resources.h"

namespace figure {
namespace {

constexpr Color kPlainColor = Color::hex(0x7A6FB0);
constexpr float kPlainHealth = 100;
/// Computer archers miss by aiming just outside the rig's rectangle. Their arrows come in falling, so without
/// this margin many of those would still catch the crown of the head.
constexpr float kHeadroom = 6;
constexpr float kBlendSeconds = 0.16f;
constexpr char kGuideDot[] = "GuideDot";

void addClips(Node& rig, const Moves& moves) {
    using Archer = QuiverlingController;
    // Each clip moves only some parts of the body, so that several can play together: drawing and
    // shooting turn the arms while another clip holds the aim.
    auto& animator = rig.add<Animator>();
    animator.blendTime = kBlendSeconds;
    animator.defaultClip = Archer::idleState;

    const auto breathe = [&](float phase) { return breathing(moves.ready, phase); };
    // A breath is sampled over phases from 0 to 1 and then loops, so both ends have to be the same
    // pose.
    animator.addClip(Archer::idleState, poseClip(sampled(kBreathSeconds, breathe), kUpperBody, Wrap::Loop));
    animator.addClip(Archer::bowingState, aimClip());
    // It holds its last pose, which keeps the weapon drawn until the shot.
    animator.addClip(Archer::pullingState, poseClip(moves.pull, kArms, Wrap::Hold));
    // The shot leaves the aim alone, so it plays wherever the fighter was pointing.
    animator.addClip(Archer::shotState, poseClip(moves.shot, kArms));
    animator.addClip(Archer::beHitState, flinchClip());
    // One walk serves both directions, and the sign says which.
    animator.addClip(Archer::walkToWardState, walkClip(1));
    animator.addClip(Archer::walkBackWardState, walkClip(-1));
    animator.addClip(Archer::walkStopState, standClip());
}

/// It hangs on the aiming bone, where the missiles leave, and so outlasts a change of weapon.
void addGuide(Node& rig) {
    // Set 32 units out along the aiming bone, so the dots turn with the aim.
    Node& node = rig.child(segmentPath(Bone::Hand)).addChild("Guide").at({32, 0});
    node.drawOrder = kOverlay;
    node.setActive(false);
    auto& guide = node.add<BowGuideController>();
    guide.dotPrefab = resources().loadTemplate(kGuideDot);
    guide.numberOfDot = 22;
    guide.previewTime = 1.05f;
    // Nothing shows before 0.04, which keeps the start of the path clear. From there the dots
    // shrink from full size to 0.6, and the curve below fades them to 0.35.
    guide.scaleCurve = {{0, 0}, {0.04f, 1, Ease::Step}, {1, 0.6f}};
    guide.colorCurve = {{0.6f, 1}, {1, 0.35f}};
}

// Builds the child that carries all that moves. The caller adds what belongs to the fighter as a
// whole, such as health and damage, to the root.
Node& buildRig(Node& root, const Weapon& weapon, const Moves& moves) {
    Node& rig = root.addChild(bones::kRigRoot);
    buildSkeleton(rig);
    rig.setHeight(kFigureSize.y + kHeadroom);
    addRagdoll(rig);
    addBody(rig, kPlainColor);
    arm(rig, weapon);
    addGuide(rig);
    // Set straight on the bones, so the fighter already stands ready before a clip has played.
    applyPose(rig, moves.ready);
    addClips(rig, moves);

    rig.add<StickmanStartGenerator>();
    auto& archer = rig.add<QuiverlingController>();
    archer.arrowLoadingTime = weapon.reload;
    // The delay is a fraction of the shot clip, not seconds: a release at 0.1 in a clip of 0.4
    // gives 0.25. The shot therefore needs at least one key, and the last must be later than 0.
    archer.delayShot = moves.releaseTime / moves.shot.back().time;
    archer.destroyDelay = -1;
    return rig;
}

void buildWeaponTemplate(Node& root, const Weapon& weapon) {
    buildFighter(root, weapon);
    // The drag control plays the creak of the draw for a fighter of that name.
    if (weapon.handling == Handling::Bow) root.name += " Archer";
}

}  // namespace

QuiverlingCharacter& buildFighter(Node& root, const Weapon& weapon) {
    root.layer = layers::kProp;
    root.sized(kFigureSize).pivoted(anchor::kBottom);
    const Moves moves = movesOf(weapon.handling);
    Node& rig = buildRig(root, weapon, moves);
    addHealthBar(root).maximumHealth = kPlainHealth;

    auto& fighter = root.add<QuiverlingCharacter>();
    fighter.destroyDelay = -1;
    // Taken from the bone table, so that it stays the same as the name of the head's node.
    fighter.x2DamageName = {bones::kAll[Bone::Head].name};
    // Turns the angle of the ready pose into a fraction of the aiming range. If that ran from -80
    // to 80, an aim of 0 would give 0.5.
    fighter.automaticStickmanStartBowing = (moves.ready.aim - kLowestAim) / (kHighestAim - kLowestAim);
    // FighterLooks goes on the rig, because it looks for the Animator and the QuiverlingController
    // on its own node.
    fighter.onDie.wire(rig.add<FighterLooks>(), &FighterLooks::knockOut);
    return fighter;
}

void buildCharacter(Node& root, const Character& character) {
    const skills::Skill* skill = character.skill;
    // A skill may bring its own weapon. Without a skill, or with one that has none, the character
    // carries the first in the list, which therefore must not be empty.
    auto& fighter = buildFighter(root, skill && skill->weapon ? *skill->weapon : weapons().front());
    Node& rig = root.child(bones::kRigRoot);
    // The colours are left on the bones as components here, whereas a disguise applies them at
    // once.
    for (const auto& [bone, color] : colorsOf(character))
        rig.child(bones::path(bone)).add<StickmanColorChange>(color);
    // The mark also tells FighterLooks that this fighter is dressed; one without any may be put
    // into a random costume.
    for (Node* piece : addCostume(rig, character)) piece->add<ArmorUpdateRegister>();

    for (const auto& armor : ShopArmorList::armors()) {
        // The boost comes on top of the plain 100, so a boost of 50 gives 150. A character that is
        // not in the armour list keeps 100.
        if (armor.ID == character.ID) fighter.health().maximumHealth += armor.boostHealth;
    }
    fighter.beHitSound = character.voice("behit");
    fighter.dieSound = character.voice("die");
    // Added last, when the skill finds a complete fighter with its weapon, costume and health.
    if (skill) skill->addTo(root);
}

void registerFighters() {
    // The build functions run later and hold references to the rows, so the lists of weapons and
    // characters have to outlive the templates.
    for (const Weapon& weapon : weapons())
        resources().addTemplate(weapon.templateName,
                                [&weapon](Node& root) { buildWeaponTemplate(root, weapon); });
    for (const Character& character : characters()) {
        // The name is asked of an armour with the character's ID, so that it is the one the shop's
        // list uses.
        resources().addTemplate(ShopArmorList::Armor{.ID = character.ID}.getPrefabResourcesName(),
                                [&character](Node& root) { buildCharacter(root, character); });
    }
    resources().addTemplate(kGuideDot, [](Node& root) { kit::picture(root, "Dot", "guide-dot"); });
    registerRagdoll();
    registerEffects();
}

}  // namespace figure
