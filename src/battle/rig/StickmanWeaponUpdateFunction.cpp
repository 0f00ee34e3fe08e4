/*
 * Exchanges a living fighter's weapon for that of another fighter's template without rebuilding
 * the fighter. The stance is copied bone by bone, the old weapon's parts are thrown out before the
 * new ones are cloned in, and the clips are swapped under their old state names. The order
 * matters: old and new parts carry the same marker, so discarding after copying would remove the
 * new weapon as well. Last, the archer restarts the pose it was in.
 */
#include "battle/rig/StickmanWeaponUpdateFunction.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/Bones.h"
#include "battle/rig/StickmanArmorUpdate.h"
#include "battle/weapons/WeaponParts.h"

namespace {

// The states whose clips belong to the weapon. The source must have each of them, and states not
// listed, such as the skill's, keep their clips.
constexpr const char* kWeaponStates[] = {
    QuiverlingController::idleState,         QuiverlingController::bowingState,
    QuiverlingController::pullingState,      QuiverlingController::shotState,
    QuiverlingController::beHitState,        QuiverlingController::walkToWardState,
    QuiverlingController::walkBackWardState, QuiverlingController::walkStopState,
};

void copyStance(const Node& sourceRig, const Node& rig) {
    for (const bones::Entry& entry : bones::kAll) {
        // Bone and segment are both set, since a weapon's stance may place either. Scale is not
        // copied.
        for (const std::string& path : {bones::path(entry.bone), bones::segmentPath(entry.bone)}) {
            const Node& model = sourceRig.child(path);
            Node& part = rig.child(path);
            part.setRotation(model.rotation());
            part.setAnchoredPosition(model.anchoredPosition());
        }
    }
}

void discardWeapon(const Node& fighter) {
    // The generators are flagged before any part goes, while they can still be found below the
    // fighter.
    for (auto* point : fighter.findAllBelow<WeaponGenerator>(Search::IncludeInactive))
        point->Destroyed = true;
    for (const auto* part : fighter.findAllBelow<WeaponRegister>(Search::IncludeInactive)) {
        // It leaves the fighter at once, so that searches and clips find the new part of the same name.
        part->node().setActive(false);
        part->node().setParent(nullptr);
        part->node().destroy();
    }
}

void copyWeapon(const Node& source, const Node& fighter) {
    // Inactive parts are cloned too, so that pieces which the weapon shows later are present.
    for (const auto* part : source.findAllBelow<WeaponRegister>(Search::IncludeInactive)) {
        const Node& copy = StickmanArmorUpdate::copyPart(part->node(), source, fighter);
        for (auto* body : copy.findAllBelow<RigidBody>(Search::IncludeInactive))
            body->type = BodyType::Static;
    }
}

/// The state keeps its layer, weight and speed, and plays on if it was playing.
void replaceClip(Animator& anim, const char* name, const SharedClip& clip) {
    // Held by value, because the clip added under the same name takes over the state whose
    // settings are needed below.
    const AnimationState old = anim.state(name);
    AnimationState& state = anim.addClip(name, clip);
    state.layer = old.layer;
    state.weight = old.weight;
    state.speed = old.speed;
    if (old.isPlaying()) anim.play(name);
}

void copyClips(Animator& source, Animator& anim) {
    for (const char* name : kWeaponStates) replaceClip(anim, name, source.state(name).clip());
    anim.defaultClip = QuiverlingController::idleState;
    // Every state is rewound, not just the replaced ones, so no clip goes on from a time that
    // belonged to the old weapon.
    for (AnimationState* state : anim.states()) state->time = 0;
}

}  // namespace

void StickmanWeaponUpdateFunction::SetWeapon(QuiverlingCharacter& Archer, const QuiverlingCharacter& Source) {
    QuiverlingController& archer = *Archer.archer();
    const QuiverlingController& model = *Source.archer();

    copyStance(model.node(), archer.node());
    discardWeapon(Archer.node());
    copyWeapon(Source.node(), Archer.node());
    copyClips(model.anim(), archer.anim());
    archer.arrowLoadingTime = model.arrowLoadingTime;
    archer.delayShot = model.delayShot;

    // `replaceClip` resumes a state that was playing, so this still tells whether the fighter was
    // drawing its bow when the weapon changed. If so, the draw begins again with the new weapon;
    // any other state gives way to idling.
    if (archer.anim().isPlaying(QuiverlingController::bowingState)) {
        archer.bowling();
    } else {
        archer.idle();
    }
}
