/*
 * Turns a fighter into a character by carrying parts of the character's template over to the
 * matching places of the fighter. Places are matched by path, so both trees need the same node
 * names down to each marked node. Colours come first, then costume pieces, then health, sounds and
 * skill.
 */
#include "battle/rig/StickmanArmorUpdate.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanColorChange.h"
#include "battle/skills/StickmanSkillInformation.h"

namespace {

void teachSkill(const Node& character, QuiverlingController& archer) {
    const auto* skill = character.findBelow<StickmanSkillInformation>(Search::IncludeInactive);
    if (!skill) return;
    // A skill with its own clip is added to the animator; one without is recorded by the
    // character's name instead.
    if (skill->SkillClip) {
        archer.anim().addClip(QuiverlingController::skillState, skill->SkillClip);
    } else {
        archer.SkillStickmanPrefab = character.name;
    }
    archer.SkillLoadingTime = skill->SkillLoadingTime;
    archer.SkillApplyTime = skill->SkillApplyTime;
}

}  // namespace

void StickmanArmorUpdate::UpdateStickmanArmor(const QuiverlingCharacter& prefab,
                                              QuiverlingCharacter& stickman, float healthScale) {
    const Node& character = prefab.node();
    // Tinting precedes the cloning below, so the new costume pieces keep their own colours.
    for (const auto* tint : character.findAllBelow<StickmanColorChange>(Search::IncludeInactive)) {
        tint->ApplyColor(stickman.node().child(GetGameObjectPath(tint->node(), character)));
    }
    for (const auto* piece : character.findAllBelow<ArmorUpdateRegister>(Search::IncludeInactive)) {
        copyPart(piece->node(), character, stickman.node());
    }
    stickman.health().setMaximumHealth(prefab.health().maximumHealth * healthScale);
    stickman.beHitSound = prefab.beHitSound;
    stickman.dieSound = prefab.dieSound;
    teachSkill(character, *stickman.archer());
}

std::string StickmanArmorUpdate::GetGameObjectPath(const Node& node, const Node& parent) {
    if (&node == &parent) return "";
    const Node* above = node.parent();
    // For `Body/Arm/Hand` the calls climb from Hand to Body, whose parent is `parent`, and the
    // names are joined on the way back.
    return above && above != &parent ? GetGameObjectPath(*above, parent) + "/" + node.name : node.name;
}

Node& StickmanArmorUpdate::copyPart(const Node& part, const Node& from, const Node& to) {
    return instantiate(part, to.child(GetGameObjectPath(*part.parent(), from)));
}
