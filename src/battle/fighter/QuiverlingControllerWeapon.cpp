// Which weapon the fighter shows, and from where it shoots.

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "battle/rig/StickmanWeaponUpdateFunction.h"
#include "battle/weapons/WeaponParts.h"
#include "engine/scene/Resources.h"

void QuiverlingController::addSuperArrow(int number) {
    // Going from 1 by -1 gives 0 and brings back the plain weapon; going from 0 by -1 stays 0 and
    // refreshes nothing.
    const int left = std::max(superArrow + number, 0);
    if (std::exchange(superArrow, left) != left) UpdateWeapon();
}

void QuiverlingController::setSpecialWeapon(bool special) {
    SpecialWeapon = special;
    UpdateWeapon();
}

void QuiverlingController::UpdateWeapon() {
    // This comes first because it may replace the weapon's parts, and the calls below search the
    // rig for the parts to show.
    SetSpecialControllableSkill(SpecialControllableSkill);
    if (SpecialWeapon) return SetRegisterWeapon(WeaponRegister::kSpecial);
    setWeapon(superArrow > 0 ? WeaponIdentifier::kSuper : WeaponIdentifier::kPlain);
}

void QuiverlingController::SetSpecialControllableSkill(bool IsControllableSkill) {
    if (!alive || IsControllableSkill == CurrentSpecialControllableSkill) return;
    const std::string& name = IsControllableSkill ? SkillStickmanPrefab : StickmanPrefab;
    const auto* source = resources().loadTemplate<QuiverlingCharacter>(name);
    // The current flag changes only after a successful swap, so when the template does not load
    // the next UpdateWeapon tries again.
    if (!source) return;
    StickmanWeaponUpdateFunction::SetWeapon(*parentCharacter, *source);
    CurrentSpecialControllableSkill = IsControllableSkill;
}

void QuiverlingController::SetRegisterWeapon(int id) {
    // Inactive parts must be included, since the ones to show are usually hidden at this point.
    for (const auto* part : node().findAllBelow<WeaponRegister>(Search::IncludeInactive)) {
        part->node().setActive(part->Identity == id);
    }
}

void QuiverlingController::setWeapon(int weaponID) {
    SetRegisterWeapon(WeaponRegister::kNormal);
    const auto variants = node().findAllBelow<WeaponIdentifier>(Search::IncludeInactive);
    // A rig without variants keeps the `arrowPosition` it had.
    if (variants.empty()) return;

    // A point that is left behind while it reloads would never be found, and so never be shown, again.
    showArrowPoints();
    const bool exists = std::ranges::count(variants, weaponID, &WeaponIdentifier::identifier) > 0;
    // A weapon without a super variant therefore shows its first one when super arrows are in use.
    // Variants that share the chosen identifier are shown together.
    const int chosen = exists ? weaponID : variants.front()->identifier;
    for (const auto* variant : variants) variant->node().setActive(variant->identifier == chosen);

    arrowPosition.clear();
    // This search skips inactive nodes, so it must follow the switch above: only then does it find
    // the points of the chosen variant and not those of the others.
    for (WeaponGenerator* point : node().findAllBelow<WeaponGenerator>()) {
        if (!point->Destroyed) arrowPosition.emplace_back(point);
    }
}

void QuiverlingController::showArrowPoints() {
    // Works on the list as it is now, so a reload timer that began before a change of weapon shows
    // the new weapon's points. One timer brings back all of them, not just the point that started
    // it.
    for (const WeaponGenerator* point : arrowPosition) {
        if (point && !point->Destroyed) point->node().setActive(true);
    }
}
